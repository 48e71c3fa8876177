#pragma once

#include <algorithm>
#include <chrono>

#include "platform/net/http_client.h"
#include "support/test_world.h"

/// A world with an HTTP client, in which a request is answered in the next frame unless its server hangs.
struct OnlineWorld : TestWorld {
    platform::HttpClient http;
    /// Real seconds of the longest frame so far, leaving out the wait for requests between frames.
    double longestFrame = 0;

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            http.awaitRequests();
            const auto start = std::chrono::steady_clock::now();
            TestWorld::frames();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            longestFrame = std::max(longestFrame, took.count());
        }
    }

    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * platform::Clock::kFramesPerSecond))); }
};
