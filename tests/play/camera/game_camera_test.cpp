#include "play/camera/game_camera.h"

#include "platform/render/sprite_renderer.h"
#include "play/backdrop/landscape.h"
#include "play/floors/tower.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "support/running_game.h"

namespace {

constexpr int kTop = 30;

class Scrolling : public RunningGame {
protected:
    void startAt(double savedHeight, int top = kTop) {
        run("launch\n wait 2.3");
        DataVIro81Wrapper::setBestFloor(top);
        DataVIro81Wrapper::setPto15notSave(Pto15Slot::kCameraHeight, savedHeight);
        run("tap 270 500\n wait 1.5");
    }

    float height() { return find<GameCamera>().height(); }

    void turnWheel(platform::Vec2 at, float notches) {
        game.move(at);
        platform::Input::post(platform::Input::Wheel{notches});
        run("wait 3");
    }
};

TEST_F(Scrolling, TheViewFollowsADragThatStraysFarEnough) {
    startAt(1000);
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
    run("wait 0.5\n release\n wait 0.5");
    EXPECT_EQ(height(), caught);

    run("drag 500 850 500 200 0.1\n wait 2");
    EXPECT_EQ(height(), GameCamera::kLowest);
}

TEST_F(Scrolling, TheWheelScrollsAFloorANotchExceptOverAListOrAWindow) {
    startAt(1000);
    turnWheel({500, 400}, 2);
    const float scrolled = height();
    EXPECT_NEAR(scrolled, 1000 + 2 * kFloorHeight, 2);

    run("tap \"hero tab\"\n wait 1");
    turnWheel({270, 750}, -1);
    run("tap \"close list\"\n wait 1\n back\n wait 1");
    turnWheel({500, 200}, -1);
    EXPECT_EQ(height(), scrolled);
}

TEST_F(Scrolling, OnlyAQuickDoubleTapOnTheBarFliesToTheTop) {
    startAt(kSlotNotSet);
    run("tap 150 110\n wait 0.5\n tap 150 110\n wait 0.5\n tap 500 400\n tap 500 400\n wait 2");
    EXPECT_EQ(height(), GameCamera::kLowest);
    run("tap 150 110\n tap 150 110\n wait 4");
    EXPECT_EQ(height(), kTop * kFloorHeight);

    run("quit");
    EXPECT_EQ(run("get viroD81?tag=pto15")["value"].items()[Pto15Slot::kCameraHeight], kTop * kFloorHeight);
}

TEST_F(Scrolling, NightFadesInOverTheDayHighUp) {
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
