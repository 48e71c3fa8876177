#pragma once

#include <array>
#include <span>

namespace standins {

/// One of the players that the local server ranks the real ones among. A lone player would otherwise always come
/// last, since the game counts itself as one more.
struct Rival {
    /// The floors whose run times the game records.
    static constexpr std::array kMilestones{100, 500, 1000, 1500, 2000};

    int topFloor = 0;
    /// Seconds into a run at which each milestone was reached; 0 where it never was.
    std::array<int, kMilestones.size()> milestoneSeconds{};
};

/// The same field in every run: from the weakest rival to the strongest, who climbs highest and fastest.
[[nodiscard]] std::span<const Rival> rivals();

}  // namespace standins
