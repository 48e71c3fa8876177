/*
 * Answers the game's two clock requests with the platform's true UTC, cut to a whole number and
 * sent as decimal text.
 */
#include <cmath>

#include "platform/time/clock.h"
#include "standins/server/endpoints.h"

namespace standins {

using platform::Fields;

std::int64_t serverTime() {
    // Floor comes before the cast because a bare cast would round a negative time towards zero.
    return static_cast<std::int64_t>(std::floor(platform::Clock::trueUtc()));
}

void addTimeEndpoints(Router& router) {
    // The game looks for "time" in the first pair only.
    router.form("/app_game/common/GetTIME.php", "time", [](const FormRequest&) {
        return Fields{{"time", std::to_string(serverTime())}};
    });
    router.form("/app_game/quenvale/var181/GetTimeAndVar.php", "time_and_version", [](const FormRequest&) {
        return Fields{{"time", std::to_string(serverTime())}, {"kupdtime", "0"}, {"kupdvar", "0"}};
    });
}

}  // namespace standins
