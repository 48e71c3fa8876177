#pragma once

#include "platform/net/http_client.h"
#include "support/test_world.h"

/// A world with an HTTP client, in which a request is answered in the next frame unless its server hangs.
struct OnlineWorld : TestWorld {
    platform::HttpClient http;

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            http.awaitRequests();
            TestWorld::frames();
        }
    }

    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * platform::Clock::kFramesPerSecond))); }
};
