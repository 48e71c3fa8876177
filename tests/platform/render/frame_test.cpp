/*
 * Covers the way from sprites and textures to finished pixels. The fixture puts sprite renderers
 * and a camera into a small world, asks which renderers are in view, or captures the screen and
 * compares single pixels. The draw list tests skip the world: they fill a list by hand and
 * rasterise it. Expected colours and areas are worked out from the blending and the transforms, so
 * a change in either shows up as another pixel value or count.
 */
#include "platform/render/frame.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <fstream>

#include "platform/host/assets.h"
#include "platform/host/device.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/rasteriser.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/build.h"
#include "support/temp_store.h"
#include "support/test_world.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Pixel kWhitePixel{255, 255, 255, 255};
constexpr Pixel kRedPixel{255, 0, 0, 255};

struct Drawing : testing::Test, TestWorld {
    SpriteRenderer& square(Vec2 position, int drawOrder = 0) {
        Node& node = root().addChild("square");
        node.setLocalPosition(position);
        return node.add<SpriteRenderer>(white, drawOrder);
    }

    // Copies the found renderers in the order in which they would be drawn, so the tests can
    // compare order as well as presence.
    std::vector<const SpriteRenderer*> inView() const {
        const auto found = SpriteRenderer::within(camera.view());
        return {found.begin(), found.end()};
    }

    // Declared before the sprite that points to it. At 20 texels for 10 units, two texels go to a
    // unit.
    const Texture page{Picture(20, 20, kWhitePixel)};
    /// Ten units square, pivoted at its bottom left.
    const Sprite white{.size = {10, 10}, .page = &page, .texels = {0, 0, 20, 20}};
    Camera& camera = root().addChild("camera").add<Camera>();
};

TEST(Sprites, ComeFromTheBakedTablesWithThePivotFromTheBottom) {
    EXPECT_EQ(sprite("floor/wall").pivot.y, 0);
    EXPECT_GT(sprite("ui/window").border.left, 0);
    // Looking up an unknown name has two forms: findSprite answers null, while sprite throws an
    // error that contains the name.
    EXPECT_EQ(findSprite("nowhere/nothing"), nullptr);
    EXPECT_THAT([] { (void)sprite("ui/nothing"); },
                testing::ThrowsMessage<StartupError>(testing::HasSubstr("ui/nothing")));
}

TEST(Textures, FromAFileKnowTheirSizeFromItsHeaderAndAreReadAheadOrWhenFirstNeeded) {
    const TempFolder folder;
    Picture drawn(3, 2, kRedPixel);
    // One odd pixel in a corner makes a flipped or shifted picture differ from the drawn one.
    drawn.at(2, 1) = kWhitePixel;
    ASSERT_TRUE(drawn.savePng(folder.path() / "whole.png") && drawn.savePng(folder.path() / "later.png"));
    std::filesystem::copy_file(folder.path() / "whole.png", folder.path() / "cut.png");
    // The PNG signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes still tell the size
    // but hold no complete pixel data.
    std::filesystem::resize_file(folder.path() / "cut.png", 40);
    std::ofstream(folder.path() / "text.png") << "not a picture at all";

    const Texture whole(folder.path() / "whole.png"), later(folder.path() / "later.png");
    const Texture cut(folder.path() / "cut.png"), text(folder.path() / "text.png"), none(folder.path() / "none.png");
    EXPECT_EQ(whole.size(), glm::ivec2(3, 2));
    EXPECT_EQ(cut.size(), glm::ivec2(3, 2));
    const std::array ahead{&whole, &cut, &text, &whole};
    // Broken files and a texture listed twice are no trouble here; the error waits until somebody
    // asks for the picture. The later texture is left out and so is read on demand.
    Texture::prefetch(ahead);
    EXPECT_EQ(whole.picture().pixels, drawn.pixels);
    EXPECT_EQ(later.picture().pixels, drawn.pixels);
    for (const Texture* broken : {&cut, &text, &none}) {
        EXPECT_THROW(static_cast<void>(broken->picture()), StartupError) << broken->file();
    }
    EXPECT_THROW(static_cast<void>(text.size()), StartupError);
    EXPECT_THROW(static_cast<void>(none.size()), StartupError);
}

TEST_F(Drawing, CullingFollowsEveryKindOfChange) {
    SpriteRenderer& far = square({0, 5000});
    SpriteRenderer& doomed = square({0, 0});
    SpriteRenderer& child = far.node().addChild("child").add<SpriteRenderer>(white);
    EXPECT_THAT(inView(), ElementsAre(&doomed));

    doomed.node().destroy();
    frames();
    EXPECT_THAT(inView(), IsEmpty());
    // Moving the parent must bring the child into view too, although the child itself was not
    // touched.
    far.node().setLocalPosition(Vec2{0, 0});
    EXPECT_THAT(inView(), ElementsAre(&far, &child));

    // Hiding a renderer leaves its children visible, so the child needs a reason of its own to
    // drop out: a scale of zero gives it no area.
    far.setVisible(false);
    child.node().setScale(Vec2{1, 0});
    EXPECT_THAT(inView(), IsEmpty());

    // The negative scale makes the sprite hang down from y = 600. At 10 units high it ends at 590,
    // above the view's edge at 480; at 200 units it reaches down to 400 and comes into view.
    child.node().setScale(Vec2{1, -1});
    child.node().setLocalPosition(Vec2{0, 600});
    EXPECT_THAT(inView(), IsEmpty());
    const Sprite tall{.size = {10, 200}};
    child.setSprite(tall);
    EXPECT_THAT(inView(), ElementsAre(&child));
}

TEST_F(Drawing, EqualDrawOrdersKeepTheirPlacesThroughSwitchingOffAndOn) {
    SpriteRenderer& front = square({0, 0}, 1);
    SpriteRenderer& first = square({0, 0});
    SpriteRenderer& second = square({0, 0});
    // Switching a renderer off and on must not send it behind its equals. The front one was made
    // first but has the higher draw order, so it comes last.
    first.setEnabled(false);
    first.setEnabled(true);
    EXPECT_THAT(inView(), ElementsAre(&first, &second, &front));
}

TEST_F(Drawing, IsExactAtTheTopOfTheTowerAndClampsTints) {
    Device::setResolution({297, 528});
    // At this height neighbouring floats are 1/32 apart, so careless arithmetic would soon shift a
    // pixel.
    camera.node().setLocalPosition(Vec2{0, 320'000});
    // Clamped to the range 0 to 1, this tint is plain opaque red.
    square({0, 320'000}).setColor({7, -1, 0, 2});

    const Picture shot = captureScreen();
    // The shot has one pixel to a world unit, so 10 by 10 units fill 100 pixels: columns 270 to
    // 279 and, counted from the top, rows 470 to 479. Screen coordinates count upwards instead, as
    // the two conversions below show.
    EXPECT_EQ(std::ranges::count(shot.pixels, kRedPixel), 100);
    EXPECT_EQ(shot.at(270, 479), kRedPixel);
    EXPECT_EQ(shot.at(279, 470), kRedPixel);
    EXPECT_EQ(camera.screenToWorld({297, 0}), Vec2(270, 319'520));
    EXPECT_EQ(camera.worldToScreen({-270, 320'480}), Vec2(0, 528));
}

TEST_F(Drawing, CanvasesCoverTheWorldInSortOrderWithinTheirMasksAndGroups) {
    square({0, 0}).setColor({1, 0, 0});
    square({-10, 0}, SpriteRenderer::kAboveCanvases).setColor({1, 0, 0});
    // The upper canvas is added first, so its sort order and not its age must put it on top.
    Node& upper = addCanvas(root(), "upper", 1).node();
    Node& lower = addCanvas(root(), "lower").node();
    addImage(lower, "sheet", Place::fill(), kWhite);
    Node& mask = addMask(upper, "mask", Place::left(200));
    mask.add<CanvasGroup>().setAlpha(0.5f);
    // Alpha 0.8 times the group's 0.5 is 0.4, and black at 0.4 over white leaves 255 * 0.6 = 153.
    // The mask's 200 canvas units cover 135 pixels, which makes column 134 the last shaded one.
    addImage(mask, "shade", Place::left(800), kBlack.withAlpha(0.8f));

    const Picture shot = captureScreen();
    EXPECT_EQ(shot.at(275, 475), kWhitePixel);
    EXPECT_EQ(shot.at(265, 475), kRedPixel);
    EXPECT_EQ(shot.at(134, 0), (Pixel{153, 153, 153, 255}));
    EXPECT_EQ(shot.at(135, 0), kWhitePixel);
}

TEST_F(Drawing, ATranslucentNineSliceHasNoSeams) {
    Sprite sliced = white;
    sliced.border = {3, 3, 3, 3};
    DrawList list;
    list.reset({64, 64}, kBlack);
    // The transform turns and mirrors the slice and scales its area by 0.9 * 0.9 + 0.3 * 0.3 =
    // 0.9.
    list.addNineSlice({{0.9f, 0.3f}, {0.3f, -0.9f}, {32, 32}}, {-20, -20, 40, 40}, sliced, kWhite.withAlpha(0.2f));

    const Picture picture = rasterise(list);
    // White at 0.2 over black gives 51. Where two pieces overlapped, a pixel would be blended
    // twice and match neither count; a gap would lower the covered count.
    const auto covered = std::ranges::count(picture.pixels, Pixel{51, 51, 51, 255});
    EXPECT_NEAR(covered, 40 * 40 * 0.9, 8);
    EXPECT_EQ(covered + std::ranges::count(picture.pixels, kBlackPixel), 64 * 64);
}

/// In square pixels, overlaps counted twice: what a rasteriser has to fill.
float filledArea(const DrawList& list) {
    float area = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        const auto corners = list.verticesOf(batch);
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vec2 a = corners[i + 1].position - corners[i].position,
                       b = corners[i + 2].position - corners[i].position;
            // Half the cross product is the area of a triangle; the absolute value lets mirrored
            // sprites count like upright ones.
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
    }
    return area;
}

TEST(Occlusion, LeavesOutWhatOpaquePicturesHideAndNothingElse) {
    // Hills, clear above and opaque below, but for one pixel that splits the opaque rows.
    Picture hills(32, 32, kRedPixel);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 32; ++x) hills.at(x, y).a = 0;
    }
    // Row 14 is no longer opaque throughout, so whatever lies under this pixel must still be
    // drawn.
    hills.at(5, 14).a = 128;
    const Texture hillPage{std::move(hills)}, skyPage{Picture(16, 16, kWhitePixel)};
    const Sprite hill{.size = {32, 32}, .page = &hillPage, .texels = {0, 0, 32, 32}};
    const Sprite sky{.size = {16, 16}, .page = &skyPage, .texels = {0, 0, 16, 16}};

    // Upright and upside down; the sky reaches past the target on every side.
    for (const auto& [hillToPixels, skyToPixels] :
         {std::pair(Affine{{2.5f, 0}, {0, -2.5f}, {-8, 80}}, Affine{{6.5f, 0}, {0, -6.5f}, {-20, 84}}),
          std::pair(Affine{{2.5f, 0}, {0, 2.5f}, {-8, -16}}, Affine{{6.5f, 0}, {0, 6.5f}, {-20, -20}})}) {
        DrawList list;
        list.reset({64, 64}, kBlack);
        // Opaque and larger than the target, so the background colour can never show.
        list.addSprite(skyToPixels, sky.bounds(), sky, kWhite);
        for (const float y : {20, 40}) list.addRectangle({}, {0, y, 64, 8}, Color{0, 0, 1, 0.5f});
        list.addRectangle({}, {0, 50, 64, 8}, Color{0, 1, 0, 1});
        list.addSprite(hillToPixels, hill.bounds(), hill, kWhite);
        // Drawn after the hills, so they must not hide it.
        list.addRectangle({}, {30, 0, 4, 64}, Color{0, 1, 0, 1});
        // Taken first, because hideOccluded changes the list itself.
        const Picture whole = rasterise(list);
        const float filled = filledArea(list);

        list.hideOccluded();
        EXPECT_TRUE(rasterise(list).pixels == whole.pixels);
        // At 2.5 pixels to a texel, the 8 clear rows leave the sky visible over 20 pixel rows and
        // the hills cover the other 44. Much of the sky and the bands beneath can go, and at least
        // 64 * 20 square pixels must.
        EXPECT_LT(filledArea(list), filled - 64 * 20);
        EXPECT_TRUE(list.backgroundHidden());
    }
}

TEST_F(Drawing, AScreenshotIsWrittenOrSaysThatItWasNot) {
    const TempFolder folder;
    square({0, 0});
    ASSERT_TRUE(screenshot(folder.path() / "shot.png"));
    EXPECT_TRUE(Picture::loadPng(folder.path() / "shot.png").value().pixels == captureScreen().pixels);
    // The folder does not exist and is not created, so the failure must come back as false.
    EXPECT_FALSE(screenshot(folder.path() / "nowhere" / "shot.png"));
}

}  // namespace
}  // namespace platform
