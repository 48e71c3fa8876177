/*
 * Drives the running game with scripted taps, drags and wheel turns and checks where on the tower
 * the camera comes to rest. Each test first calls startAt, which launches the game, writes a best
 * floor and a camera height into the save records, and only then taps on into play, so that the
 * view starts from those values. The tests then read the height back, or convert a floor to screen
 * pixels to compare it with the edge of an open list.
 */
#include "play/camera/game_camera.h"

#include <algorithm>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/rect_transform.h"
#include "play/backdrop/landscape.h"
#include "play/floors/tower.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/lists/bottom_main_list_window_mana.h"
#include "support/running_game.h"

namespace {

constexpr int kTop = 30;

class Scrolling : public RunningGame {
protected:
    // Passing kSlotNotSet as the height stands for a save without one; the view then rests at
    // GameCamera::kLowest until something moves it.
    void startAt(double savedHeight, int top = kTop) {
        run("launch\n wait 2.3");
        DataVIro81Wrapper::setBestFloor(top);
        DataVIro81Wrapper::setPto15notSave(Pto15Slot::kCameraHeight, savedHeight);
        run("tap 270 500\n wait 1.5");
    }

    float height() { return find<GameCamera>().height(); }

    /// In screen pixels from the bottom, as the rectangles of the UI are.
    float groundOnScreen(int floor) {
        return find<GameCamera>().gameCamera->worldToScreen({0, static_cast<float>(floor) * kFloorHeight}).y;
    }

    /// The top edge of the open list and of the panels that stand on it, in screen pixels from the bottom.
    float listTop() {
        const platform::Node& sheet = find<BottomMainListWindowMana>().node();
        float top = sheet.rect().world().max().y;
        for (const auto& part : sheet.children()) {
            // An inactive part is skipped together with its children, so a hidden panel cannot
            // raise the edge.
            if (!part->active()) continue;
            top = std::max(top, part->rect().world().max().y);
            for (const auto& piece : part->children()) {
                if (piece->active()) top = std::max(top, piece->rect().world().max().y);
            }
        }
        return top;
    }

    // Moves the pointer first, because the wheel event carries only its notches and what lies
    // under the pointer decides whether the view scrolls. The three seconds let the view settle,
    // so callers may compare exact heights.
    void turnWheel(platform::Vec2 at, float notches) {
        game.move(at);
        platform::Input::post(platform::Input::Wheel{notches});
        run("wait 3");
    }
};

TEST_F(Scrolling, TheViewFollowsADragThatStraysFarEnough) {
    startAt(1000);
    // The first 20 pixels are too few to count as a drag, so the height is still exactly 1000. The
    // next 200, from 420 to 620, move the view to about 1200; the first 20 are not made up for.
    run("press 500 400\n wait 0.1\n move 500 420\n wait 0.1");
    EXPECT_EQ(height(), 1000);
    run("move 500 620\n wait 0.1\n release\n wait 1");
    EXPECT_NEAR(height(), 1200, 2);
}

TEST_F(Scrolling, AFlickGlidesUntilAFingerOrTheGroundStopsIt) {
    startAt(1000);
    run("drag 500 400 500 600 0.1");
    const float released = height();
    run("wait 0.1\n press 500 400\n wait 0.1");
    const float caught = height();
    EXPECT_GT(caught, released + 50);
    // Holding the finger still and then lifting it must not start the glide again, hence the exact
    // comparison.
    run("wait 0.5\n release\n wait 0.5");
    EXPECT_EQ(height(), caught);

    // A flick the other way carries the view down to the ground, where it stops exactly at
    // kLowest.
    run("drag 500 850 500 200 0.1\n wait 2");
    EXPECT_EQ(height(), GameCamera::kLowest);
}

TEST_F(Scrolling, TheWheelScrollsAFloorANotchExceptOverAListOrAWindow) {
    startAt(1000);
    turnWheel({500, 400}, 2);
    const float scrolled = height();
    EXPECT_NEAR(scrolled, 1000 + 2 * kFloorHeight, 2);

    // One turn is made over the open list and one over the window that is up after the list is
    // closed. Neither may move the view.
    run("tap \"hero tab\"\n wait 1");
    turnWheel({270, 750}, -1);
    run("tap \"close list\"\n wait 1\n back\n wait 1");
    turnWheel({500, 200}, -1);
    EXPECT_EQ(height(), scrolled);
}

TEST_F(Scrolling, OnlyAQuickDoubleTapOnTheBarFliesToTheTop) {
    startAt(kSlotNotSet);
    // The first two taps are half a second apart, too slow for a double tap, and the quick pair at
    // 500 400 misses the bar, so the view has not left the ground.
    run("tap 150 110\n wait 0.5\n tap 150 110\n wait 0.5\n tap 500 400\n tap 500 400\n wait 2");
    EXPECT_EQ(height(), GameCamera::kLowest);
    run("tap 150 110\n tap 150 110\n wait 4");
    EXPECT_EQ(height(), kTop * kFloorHeight);

    run("quit");
    EXPECT_EQ(run("get viroD81?tag=pto15")["value"].items()[Pto15Slot::kCameraHeight], kTop * kFloorHeight);
}

TEST_F(Scrolling, AnOpenListLowersTheTopSoThatTheTopFloorStandsAboveIt) {
    startAt(kSlotNotSet);
    for (const std::string tab : {"hero tab", "soldier tab", "item tab", "shop tab"}) {
        run("tap \"" + tab + "\"\n wait 1\n tap 150 110\n tap 150 110\n wait 4");
        EXPECT_GT(groundOnScreen(kTop - 1), listTop()) << tab;
        // Forty notches are more than the thirty floors, so the view is down again and the next
        // tab's double tap has to climb anew.
        turnWheel({270, 300}, -40);
    }

    // At the top already, the view sinks when a list opens, and may rise again once it closes.
    run("tap \"close list\"\n wait 1\n tap 150 110\n tap 150 110\n wait 4");
    EXPECT_EQ(height(), kTop * kFloorHeight);
    run("tap \"hero tab\"\n wait 1");
    EXPECT_GT(groundOnScreen(kTop - 1), listTop());
    run("tap \"close list\"\n wait 1");
    turnWheel({270, 300}, 2);
    EXPECT_EQ(height(), kTop * kFloorHeight);
}

TEST_F(Scrolling, NightFadesInOverTheDayHighUp) {
    // At this height the night layer is half opaque, and the best floor of 1000 makes the tower
    // tall enough to reach it. Twelve floors higher the day layer is switched off; thirty down
    // from there, 18 below the start, only the day is left.
    startAt(GameCamera::kLowest + 125950, 1000);
    const auto& land = find<Landscape>();
    EXPECT_TRUE(land.backSoraSR->node().active());
    EXPECT_FLOAT_EQ(land.backSora2SR->color().a, 0.5f);

    turnWheel({500, 400}, 12);
    EXPECT_FALSE(land.backSoraSR->node().active());
    EXPECT_EQ(land.backSora2SR->color().a, 1);
    turnWheel({500, 400}, -30);
    EXPECT_TRUE(land.backSoraSR->node().active());
    EXPECT_FALSE(land.backSora2SR->node().active());
}

}  // namespace
