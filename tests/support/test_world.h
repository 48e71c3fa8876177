#pragma once

#include <cmath>

#include "platform/scene/world.h"
#include "platform/time/clock.h"

/// An empty world on a virtual clock.
struct TestWorld {
    static constexpr double kStart = 1'800'000'000;  // 15 January 2027, 08:00 UTC.
    static constexpr double k2040 = 2'208'988'800;   // 1 January 2040, 00:00 UTC, past the reach of 32 bits.

    platform::VirtualClock clock{kStart};
    platform::World world;

    [[nodiscard]] platform::Node& root() const { return world.root(); }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.advance(1.0 / platform::Clock::kFramesPerSecond);
            world.step();
        }
    }

    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * platform::Clock::kFramesPerSecond))); }
};
