/*
 * Draws a solid or hollow polygon as triangles, one or two for each side. SetValue stores how far
 * out each corner lies, corner turns that into a point around the centre, and draw joins
 * neighbouring corners.
 */
#include "screens/widgets/ui_polygon.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/log.h"
#include "platform/render/draw_list.h"

namespace CustomUI {

using platform::Vec2;

void UIPolygon::SetValue(std::span<const float> values) {
    // A wrong count leaves the old distances in place.
    if (std::ssize(values) != sides) {
        platform::Log::error("Can't set value, Wrong Length.");
        return;
    }
    verticesDistance.clear();
    for (const float value : values) verticesDistance.push_back(std::clamp(value, 0.f, 1.f));
}

Vec2 UIPolygon::corner(int i) const {
    // At rotation 0 the first corner points right; with four sides the next is at 90 degrees.
    const float angle = glm::radians(rotation + static_cast<float>(i) * 360 / static_cast<float>(sides));
    return Vec2{std::cos(angle), std::sin(angle)} * area().size() / 2.f * verticesDistance[i];
}

void UIPolygon::draw(platform::DrawList& list, const platform::Affine& toPixels, platform::Color tint) const {
    if (sides <= 0) return;
    // corner indexes this list by side, so the lengths must match before the loop.
    if (std::ssize(verticesDistance) != sides) {
        verticesDistance.assign(sides, 1);
        filled = 1;
    }
    const float hole = 1 - filled;
    for (int i = 0; i < sides; ++i) {
        const Vec2 from = corner(i);
        const Vec2 to = corner((i + 1) % sides);
        list.addTriangle(toPixels, {from * hole, from, to}, tint);
        // A ring needs a second triangle for each side; without a hole it would have no area.
        if (hole != 0) list.addTriangle(toPixels, {from * hole, to, to * hole}, tint);
    }
}

}  // namespace CustomUI
