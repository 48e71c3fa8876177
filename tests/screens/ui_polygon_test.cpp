/*
 * Measures the area that UIPolygon paints by summing its triangles: first filled, then as a ring,
 * then with uneven corners.
 */
#include "screens/widgets/ui_polygon.h"

#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/ui/build.h"
#include "support/test_world.h"

using namespace platform;

namespace {

float paintedArea(const Graphic& graphic) {
    DrawList list;
    list.reset({400, 400}, kBlack);
    graphic.draw(list, {.origin = {200, 200}}, kWhite);
    const auto vertices = list.verticesOf(list.batches().front());
    float area = 0;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const Vec2 corner = vertices[i].position;
        area +=
            std::abs(Affine{vertices[i + 1].position - corner, vertices[i + 2].position - corner}.determinant()) / 2;
    }
    return area;
}

TEST(UIPolygon, DrawsAFanOrARingThroughItsCorners) {
    const TestWorld scene;
    auto& diamond = addRect(scene.root(), "diamond", Place::center({200, 100})).add<CustomUI::UIPolygon>();
    diamond.sides = 4;
    // A four-sided shape in a 200 x 100 box covers half of it: 10000.
    EXPECT_NEAR(paintedArea(diamond), 10000, 1);

    diamond.SetFilled(0.5f);
    // The hole is half as wide and half as high, so it takes a quarter away: 10000 - 2500.
    EXPECT_NEAR(paintedArea(diamond), 7500, 1);

    // The shorter second array replaces the 7 and keeps the last two values. The -1 counts as 0,
    // which empties two of the four quarters and halves 7500.
    diamond.SetValue(std::array{7.f, 1.f, 1.f, -1.f});
    diamond.SetValue(std::array{1.f, 1.f});
    EXPECT_NEAR(paintedArea(diamond), 3750, 1);
}

}  // namespace
