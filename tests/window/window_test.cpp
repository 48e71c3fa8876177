// Runs on the virtual display of virtual_display.h.

#include "platform/host/window.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/host/device.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/frame.h"
#include "platform/scene/world.h"
#include "window/trial_scene.h"
#include "window/virtual_display.h"

namespace platform {
namespace {

constexpr double kPatience = 30;

/// Allows for rounding, and for a few edges that fall the other way.
bool alike(const Picture& a, const Picture& b) {
    // A pixel differs when a colour channel is off by more than 8. At 540 x 960 the limit is
    // 518,400 / 500 = 1036, so up to 1035 such pixels pass. `b` must have at least as many pixels
    // as `a`.
    std::size_t different = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel p = a.pixels[i], q = b.pixels[i];
        different += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 8;
    }
    return different < a.pixels.size() / 500;
}

struct RealWindow : testing::Test {
    // With --sync the search waits until the window exists. A failed assertion here leaves only
    // this helper; the test is marked as failed but goes on.
    static void xdotool(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool search --sync --name Trial " + commands).c_str()), 0) << commands;
    }

    /// Where the middle of `node` is in the window, while the picture starts at `corner` and is `zoom` times its size.
    static std::string pointTo(Node& node, Vec2 corner = {0, 0}, float zoom = 1) {
        const Vec2 middle = node.rect().world().center();
        // Scene heights grow upwards and window heights downwards, hence the flip: a middle at 100
        // of 960 lies 860 from the top, or 1075 at a zoom of 1.25.
        const glm::ivec2 at = corner + Vec2(middle.x, Device::kSize.y - middle.y) * zoom;
        return fmt::format("mousemove --window %1 {} {}", at.x, at.y);
    }

    /// Runs the window's own loop until `condition` holds in some frame.
    bool comesTrue(const std::function<bool()>& condition) {
        // `watch` holds `condition` and `met` by reference. Both stay valid because this call
        // blocks in window.run until the task has asked to quit. Between calls no loop runs, so
        // input sent by xdotool waits for the next one.
        bool met = false;
        run(watch(condition, met));
        window.run(world);
        return met;
    }

    static Task watch(const std::function<bool()>& condition, bool& met) {
        // The condition is tested after each frame, so at least one frame passes before the first
        // test.
        for (const double end = Clock::realTime() + kPatience; !met && Clock::realTime() < end; met = condition()) {
            co_await nextFrame();
        }
        // Needed when time runs out as well as on success, since window.run would otherwise not
        // return.
        Device::requestQuit();
    }

    Window window{"Trial"};
    World world;
    TrialScene scene{world.root()};
};

TEST_F(RealWindow, ShowsWhatAScreenshotShowsAndHearsTheMouseAndTheKeyboard) {
    // At the display's corner, window and display coordinates agree, which the grabs from {0, 0}
    // rely on.
    xdotool("windowmove 0 0 windowfocus");
    const Picture screenshot = captureScreen();
    EXPECT_TRUE(comesTrue([&] { return alike(grab({0, 0}, Device::kSize), screenshot); }));
    EXPECT_TRUE(grab({0, 0}, Device::kSize).savePng("trial.png"));

    xdotool(pointTo(scene.button->node()) + " click 1");
    EXPECT_TRUE(comesTrue([&] { return scene.clicks == 1; }));

    // Button 5 is the wheel turning down.
    xdotool(pointTo(scene.list->node()) + " click 5");
    EXPECT_TRUE(comesTrue([&] { return scene.list->offset() > 0; }));

    xdotool(pointTo(scene.field->node()) + " click 1");
    EXPECT_TRUE(comesTrue([&] { return Input::textEntry.has_value(); }));
    // Window 0 sends the keys to whichever window has the focus, as a keyboard would, instead of
    // to the one found. The x is deleted again, which leaves "hi5".
    xdotool("key --window 0 h i x BackSpace 5");
    EXPECT_TRUE(comesTrue([&] { return scene.field->text() == "hi5"; })) << scene.field->text();

    xdotool("key --window 0 Escape");
    EXPECT_TRUE(comesTrue([] { return Input::state().back.pressed; }));

    // A quarter larger and too wide: 675 x 1200, between black bars.
    constexpr int kBar = 62;
    xdotool(fmt::format("windowsize {} {}", kDisplay.x, kDisplay.y));
    // The bars are (800 - 675) / 2 = 62.5 wide, cut to 62. Of the two pixels taken from the bottom
    // row, column 61 must be black and column 62 must not, which holds only once the picture has
    // its new size. The next click is aimed by that size.
    EXPECT_TRUE(comesTrue([] {
        const Picture edge = grab({kBar - 1, kDisplay.y - 1}, {2, 1});
        return edge.pixels[0].b == 0 && edge.pixels[1].b > 0;
    }));
    xdotool(pointTo(scene.button->node(), {kBar, 0}, 1.25f) + " click 1");
    EXPECT_TRUE(comesTrue([&] { return scene.clicks == 2; }));
    EXPECT_TRUE(grab({0, 0}, kDisplay).savePng("trial-large.png"));
    EXPECT_EQ(Log::exceptionCount(), 0);
}

}  // namespace
}  // namespace platform
