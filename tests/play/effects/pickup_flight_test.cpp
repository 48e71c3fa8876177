/*
 * Steps a PickupFlight by hand at 60 frames a second, without the game, and checks its path from
 * the start to the target. Coin feeds each position back into advance until that returns none,
 * which means the flight has arrived.
 */
#include "play/effects/pickup_flight.h"

#include <gtest/gtest.h>

using platform::Vec2;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr Vec2 kTarget{-270, 1152};
constexpr Vec2 kStart{40, 300};

struct Coin {
    PickupFlight flight{.tempPos = kStart};
    std::optional<Vec2> position = kStart;

    void fly(int frames, Vec2 base = {0, 0}) {
        for (; frames > 0 && position; --frames) position = flight.advance(kFrame, *position, base, kTarget);
    }
};

TEST(PickupFlight, PopsInTheWorldAndThenFliesWithTheView) {
    constexpr Vec2 kScroll{0, 500};
    Coin still, scrolled;

    // For the first 26 frames the coin pops up by 58 and the base has no effect.
    still.fly(26);
    scrolled.fly(26, kScroll);
    EXPECT_NEAR(still.position.value().y, kStart.y + 58, 0.5);
    EXPECT_EQ(scrolled.position, still.position);

    still.fly(24);
    scrolled.fly(24);
    still.fly(10);
    scrolled.fly(10, kScroll);
    // After 24 more frames alike, a base raised by 500 lifts the coin by just that much.
    EXPECT_NEAR(scrolled.position.value().y, still.position.value().y + kScroll.y, 0.01);
    EXPECT_LT(still.position.value().x, kStart.x);
}

TEST(PickupFlight, ArrivesAboutTwoThirdsOfASecondAfterThePop) {
    Coin coin;
    // 79 frames are about 1.32 seconds; at most three frames later the flight is over.
    coin.fly(79);
    ASSERT_TRUE(coin.position);
    EXPECT_LT(glm::distance(*coin.position, kTarget), 60);
    coin.fly(3);
    EXPECT_FALSE(coin.position);
}

}  // namespace
