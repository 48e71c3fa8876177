/*
 * Turns unix times into day numbers and ranks into percentiles, and runs a delayed call that a
 * newer one replaces. The text versions return none for anything that is not a plausible network
 * time.
 */
#include "online/time_ranking/t_rank_tool.h"

#include "foundation/util/vkr_time.h"
#include "platform/text/format.h"
#include "platform/time/tween.h"

// The fraction is cut off: 86399 is day 0 and 86400 is day 1.
int TRankTool::getDayID(double unixTime) {
    return static_cast<int>(unixTime / kDaySeconds);
}

std::optional<int> TRankTool::getDayID(std::string_view text) {
    const std::optional<double> time = getUnixTime(text);
    return time ? std::optional(getDayID(*time)) : std::nullopt;
}

std::optional<double> TRankTool::getUnixTime(std::string_view text) {
    const std::optional<double> time = platform::parseDouble(text);
    return time && VKRTime::isNetworkTime(*time) ? time : std::nullopt;
}

// Rank 50 of 200 gives 1 + 0.25 * 99 = 25.75, cut to 25. Rank 0 gives 1, and a rank equal to
// `sumPlayer` gives 100.
int TRankTool::getZyuni(int rank, int sumPlayer) {
    // In single precision, which decides the bucket of a rank on a boundary.
    return static_cast<int>(1.0f + static_cast<float>(rank) / static_cast<float>(sumPlayer) * 99.0f);
}

void TRankTool::delay(float seconds, std::function<void()> callback) {
    platform::delayedCall(
        seconds,
        [call = ++dlay_Tween, callback = std::move(callback)] {
            if (call == dlay_Tween) callback();
        },
        platform::TimeBase::Real);
}
