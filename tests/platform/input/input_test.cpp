/*
 * Posts raw events and reads the state that the next frame makes of them. Events wait in a queue
 * until a frame runs, so what is posted together may still be spread over several frames. Mouse
 * and touch both drive the pointer and the primary button.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/host/device.h"
#include "support/test_world.h"

namespace platform {
namespace {

class Inputs : public testing::Test, public TestWorld {};

TEST_F(Inputs, AClickShorterThanAFrameComesOverTwoAtItsOwnPlace) {
    Device::setResolution({270, 480});
    Input::post(Input::MouseMove{{100, 200}});
    Input::post(Input::MouseButton{true});
    Input::post(Input::MouseButton{false});
    // This move comes after the release and must not drag the click along: the pointer still shows
    // the click's place when the release is reported.
    Input::post(Input::MouseMove{{0, 0}});
    frames();
    EXPECT_TRUE(Input::state().primary.pressed && Input::state().primary.held && !Input::state().primary.released);
    frames();
    EXPECT_TRUE(Input::state().primary.released && !Input::state().primary.held);
    EXPECT_EQ(Input::state().pointer, Vec2(50, 100));
    frames();
    EXPECT_FALSE(Input::state().primary.released);
}

TEST_F(Inputs, FourFingersCountFromZeroAndLosingFocusReleasesThem) {
    // Five fingers go down but four are kept, renumbered 0 to 3 whatever their ids; the first, at
    // x = 70, leads the pointer.
    for (int id = 70; id < 75; ++id) Input::post(Input::Finger{id, TouchPhase::Began, {id, 0}});
    frames();
    ASSERT_EQ(Input::state().touches.size(), 4u);
    EXPECT_EQ(Input::state().touches[3].finger, 3);
    EXPECT_TRUE(Input::state().primary.pressed);
    EXPECT_EQ(Input::state().pointer.x, 70);

    world.setFocused(false);
    frames();
    EXPECT_TRUE(Input::state().primary.released && Input::state().canceled);
    EXPECT_EQ(Input::state().touches[0].phase, TouchPhase::Canceled);
    frames();
    EXPECT_TRUE(Input::state().touches.empty());
}

TEST_F(Inputs, TheGameSeesNothingOfAFrameThatBeganCaptured) {
    Node& modal = root().addChild("modal");
    Input::capture(modal);
    Input::post(Input::BackKey{true});
    frames();
    // Letting go of the capture halfway does not open the current frame to the game. The next one
    // shows the key as held, and the press itself is never seen.
    modal.setActive(false);
    EXPECT_TRUE(Input::rawState().back.pressed);
    EXPECT_FALSE(Input::state().back.pressed);
    frames();
    EXPECT_TRUE(Input::state().back.held);
}

}  // namespace
}  // namespace platform
