/*
 * Plays tweens on one node's scale and checks the value at chosen moments, along with how chains,
 * kills and pauses affect the calls that should follow.
 */
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace platform {
namespace {

class Tweens : public testing::Test, public TestWorld {
protected:
    Node& node = root().addChild("target");
    int calls = 0;
};

TEST_F(Tweens, EachLinkStartsFromWhereTheLastOneEnded) {
    tweenScale(node, 3, 1).delay(1).then(tweenScale(node, 5, 0)).then(tweenScale(node, 1, 2).ease(Ease::Linear)).play();
    wait(0.9);
    EXPECT_EQ(node.scale().x, 1);
    wait(0.6);
    EXPECT_NEAR(node.scale().x, 2.5, 1e-3);  // Out-quad is three quarters of the way at half time.
    wait(1.5);
    // The chain is at 3 seconds: one of delay, one up to 3, an instant jump to 5, and half of the
    // two-second way from 5 to 1.
    EXPECT_NEAR(node.scale().x, 3, 1e-3);
    wait(1.1);
    EXPECT_EQ(node.scale().x, 1);
}

TEST_F(Tweens, KillingOrDestroyingTheTargetDropsTheRestOfTheChain) {
    tweenScale(node, 2, 1).thenCall([&] { ++calls; }).play();
    wait(0.5);
    killTweens(node);
    wait(1);
    // The scale stays where the kill found it, three quarters of the way from 1 to 2.
    EXPECT_NEAR(node.scale().x, 1.75, 1e-3);

    tweenScale(node, 2, 1).thenCall([&] { ++calls; }).play();
    node.destroy();
    wait(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, OnlyRealTimeGoesOnThroughAPause) {
    delayedCall(5, [&] { calls += 1; });
    delayedCall(
        5, [&] { calls += 10; }, TimeBase::Real);
    world.setPaused(true);
    clock.advance(60);
    world.setPaused(false);
    frames();
    // The clock moved 60 seconds during the pause, which made only the real-time call due; the
    // other would have added 1.
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace platform
