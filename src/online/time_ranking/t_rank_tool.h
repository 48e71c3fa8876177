#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/scene/world_values.h"

/// The battle's day numbers and percentiles, and the one delayed call that its entry flow shares.
struct TRankTool {
    static constexpr double kDaySeconds = 86400;

    /// The UTC day number of a unix time.
    [[nodiscard]] static int getDayID(double unixTime);
    /// None when `text` is not a network time in decimal.
    [[nodiscard]] static std::optional<int> getDayID(std::string_view text);
    [[nodiscard]] static std::optional<double> getUnixTime(std::string_view text);

    /// The percentile of `rank` among `sumPlayer`, 1 at best; `sumPlayer` must be above 0.
    [[nodiscard]] static int getZyuni(int rank, int sumPlayer);

    /// Calls back after `seconds` of real time, in place of the call that is still pending.
    static void delay(float seconds, std::function<void()> callback);

private:
    /// Tells a pending call whether it is still the latest.
    static inline int dlay_Tween = 0;
    static inline platform::WorldValues ofTheGame{dlay_Tween};
};
