/*
 * Posts mouse and finger events to the platform input, runs frames and checks which touches the
 * game code then sees. The phase is read through one helper, and several tests depend on when it
 * is read as much as on what was posted.
 */
#include <gmock/gmock.h>

#include "foundation/device/app_touch_util.h"
#include "platform/input/input.h"
#include "support/test_world.h"

namespace {

using platform::Input;

struct Touches : testing::Test, TestWorld {
    void frameWith(Input::Event event) {
        Input::post(std::move(event));
        frames();
    }

    // No touch at all reads as the Info of a default AppTouch, so callers can compare phases
    // without checking for a missing touch first.
    static TouchInfo phase() { return AppTouchUtil::GetTouch(0).value_or(AppTouch{}).Info; }
};

TEST_F(Touches, TheMouseStandsInAsOneFinger) {
    frameWith(Input::MouseMove{{30, 40}});
    EXPECT_EQ(AppTouchUtil::TouchCount(), 1);
    EXPECT_EQ(phase(), TouchInfo::None);
    frameWith(Input::MouseButton{true});
    EXPECT_EQ(phase(), TouchInfo::Began);
    EXPECT_EQ(AppTouchUtil::GetTouch(0).value().Vec2(), platform::Vec2(30, 40));
    frames();
    // A held mouse that has not moved still counts as Moved; the resting finger further down is
    // Stationary.
    EXPECT_EQ(phase(), TouchInfo::Moved);
    frameWith(Input::MouseButton{false});
    EXPECT_EQ(phase(), TouchInfo::Ended);
    frames();
    EXPECT_EQ(phase(), TouchInfo::None);
}

TEST_F(Touches, AMissedReleaseEndsForEveryCallerInOneFrame) {
    frameWith(Input::MouseButton{true});
    EXPECT_EQ(phase(), TouchInfo::Began);
    frameWith(Input::MouseButton{false});
    frames(5);
    // Nobody asked for the phase during the five frames, yet the release is still waiting to be
    // told. The second read in the same frame must agree with the first, so reading may not use
    // the Ended phase up.
    EXPECT_EQ(phase(), TouchInfo::Ended);
    EXPECT_EQ(phase(), TouchInfo::Ended);
    frames();
    EXPECT_EQ(phase(), TouchInfo::None);
}

TEST_F(Touches, FingersComeBeforeTheMouse) {
    frameWith(Input::Finger{70, platform::TouchPhase::Began, {1, 2}});
    frameWith(Input::Finger{71, platform::TouchPhase::Began, {3, 4}});
    EXPECT_EQ(AppTouchUtil::TouchCount(), 2);
    EXPECT_EQ(phase(), TouchInfo::Stationary);
    // The event carried id 71, but the touch is numbered 1.
    EXPECT_EQ(AppTouchUtil::GetTouch(1).value().FingerID, 1);
    EXPECT_FALSE(AppTouchUtil::GetTouch(2));
}

}  // namespace
