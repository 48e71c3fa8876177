/*
 * Checks how the screen resolution is lowered, how panels avoid insets and banners, how a covering
 * wall follows the camera and how a rectangle is re-anchored in place. The fixture provides a
 * camera and a canvas, but the screen code sees the camera only after setUpScreen() has registered
 * it. Much of the work is spread over frames, so tests wait before they look.
 */
#include <gmock/gmock.h>

#include "foundation/screen/camrra_script_ext.h"
#include "foundation/screen/safe_area_ui_adjust.h"
#include "foundation/screen/screen_mana.h"
#include "foundation/screen/screen_translation_over_ride_wall.h"
#include "foundation/screen/sprite_camera_xy_set.h"
#include "foundation/screen/static_main_camera_mana.h"
#include "foundation/util/transform_extension.h"
#include "platform/host/device.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "support/test_world.h"

namespace {

using platform::Device;
using platform::Node;
using platform::Rect;

struct Screen : testing::Test, TestWorld {
    void setUpScreen() {
        camera.node().add<StaticMainCameraMana>().cameraCmponent = &camera;
        ScreenMana::SetInst();
        wait(0.3);
    }

    Node& addPanel(bool belowBanner) {
        Node& panel = canvas.node().addChild("panel");
        // Stretches the panel over the whole canvas, so any gap comes from the adjuster.
        panel.rect().setAnchors({0, 0}, {1, 1});
        panel.add<SafeAreaUIAdjust>().isSafeAreaAndAdsRect = belowBanner;
        return panel;
    }

    void countSizeChange() { ++sizeChanges; }

    const platform::Sprite square{.size{16, 16}, .pivot{8, 8}};
    platform::Camera& camera = root().addChild("camera").add<platform::Camera>();
    platform::Canvas& canvas = root().addChild("canvas").add<platform::Canvas>();
    int sizeChanges = 0;
};

TEST(ScreenRate, FallsWithHeightAsFarAsTheDensityAllows) {
    // A rate of 0.75 for 1920 rows and of 0.6 for 2400 both leave 1440 rows. At the same height a
    // denser screen goes lower, as 0.625 at 420 shows, and the rate stays between 0.5 and 0.9.
    const std::array<float, 3> cases[] = {{0, 160, 0.9f},       {1280, 320, 0.9f},  {1920, 420, 0.625f},
                                          {1920, 300, 0.75f},   {2400, 450, 0.55f}, {2400, 400, 0.6f},
                                          {2960, 570, 0.5027f}, {3200, 500, 0.5f}};
    for (const auto& [height, density, rate] : cases) {
        EXPECT_NEAR(ScreenMana::GetScreenRate(height, density), rate, 1e-4) << height << " at " << density;
    }
}

TEST_F(Screen, IsLoweredOnceTheMainCameraExists) {
    // The cast gives the object the fixture's type, which the member pointer belongs to; inside a
    // test, this has a derived type.
    ScreenMana::OnChangeScreenSize.add({static_cast<Screen*>(this), &Screen::countSizeChange});
    ScreenMana::SetInst();
    wait(0.3);
    // Without a main camera the size change is still announced, but the set-up does not count as
    // done.
    EXPECT_FALSE(ScreenMana::IsScreenInit);
    EXPECT_EQ(sizeChanges, 1);

    setUpScreen();
    EXPECT_TRUE(ScreenMana::IsScreenInit);
    EXPECT_EQ(Device::screenSize(), glm::ivec2(486, 864));
    // The inverse of the rate, for getting back from lowered pixels to the original ones.
    EXPECT_FLOAT_EQ(ScreenMana::ScreenRate_x, 1 / 0.9f);
    EXPECT_EQ(ScreenMana::ScreenResH_x, 1);
    EXPECT_EQ(sizeChanges, 2);
}

TEST_F(Screen, PanelsKeepClearOfTheInsetsAndOfTheTallestBanner) {
    Node& belowBanner = addPanel(true);
    Node& whole = addPanel(false);
    const auto expectBands = [](Node& panel, float top, float bottom) {
        // World y grows upwards, so the top band is measured down from the screen height.
        EXPECT_NEAR(Device::screenSize().y - panel.rect().world().max().y, top, 0.01);
        EXPECT_NEAR(panel.rect().world().y, bottom, 0.01);
    };

    setUpScreen();
    // Some room for a banner is kept even before its height is known.
    expectBands(belowBanner, 60, 0);
    expectBands(whole, 0, 0);

    platform::run(SafeAreaUIAdjust::SetSafeArea(10, 48));
    SafeAreaUIAdjust::SetAD(100);
    // A lower banner must not shrink the band. The 100 from before, times the rate of 0.9, gives
    // the 90 expected below.
    SafeAreaUIAdjust::SetAD(50);
    frames(3);
    expectBands(belowBanner, 10 + 90, 28);
    expectBands(whole, 10, 28);
}

TEST_F(Screen, TheWallCoversAMovingViewUntilItHasFaded) {
    auto& view = camera.node().add<CamrraScriptExt>();
    view.cameraCmponent = &camera;
    view.init();
    Node& node = root().addChild("wall");
    node.setActive(false);
    auto& wall = node.add<ScreenTranslationOverRideWall>();
    wall.sr = &node.add<platform::SpriteRenderer>(square);
    wall.scxy = &node.add<SpriteCameraXYSet>();
    wall.scxy->sr = wall.sr;
    wall.scxy->targetCamrraScript = &view;
    // Ties all four sides of the wall to the view.
    wall.scxy->xmin = wall.scxy->xmax = wall.scxy->ymin = wall.scxy->ymax = true;

    wall.StartTitleScene_GameScene(0.25f);
    wait(0.3);
    EXPECT_EQ(wall.sr->color(), platform::kBlack);
    // Moves the view far off, so the wall covers it only if it follows and is resized after the
    // camera.
    camera.node().setLocalPosition(platform::Vec2{0, 5000});
    frames();
    EXPECT_EQ(wall.sr->bounds(), camera.view());

    wait(1);
    // The fade is almost over here, and the wall may not be switched off before it ends.
    EXPECT_TRUE(node.active());
    wait(0.2);
    EXPECT_FALSE(node.active());
    EXPECT_EQ(wall.sr->color().a, 0);
}

TEST_F(Screen, ARectangleKeepsItsPlaceThroughNewAnchorsAndPivot) {
    Node& parent = root().addChild("parent");
    parent.rect().setSizeDelta({400, 200});
    auto& rect = parent.addChild("child").rect().setSizeDelta({100, 50}).setAnchoredPosition({5, 7});
    const Rect place = rect.world();

    TransformExtension::SetPivotWithKeepingPosition(rect, {0, 1});
    EXPECT_EQ(rect.world(), place);
    TransformExtension::SetAnchorWithKeepingPosition(rect, {0, 0.25f}, {1, 0.75f});
    EXPECT_EQ(rect.world(), place);
    // The anchors now span 400 by 100 of the parent, and sizeDelta is the size less that span: 100
    // - 400 and 50 - 100.
    EXPECT_EQ(rect.sizeDelta(), platform::Vec2(-300, -50));
}

}  // namespace
