#pragma once

#include <array>

/// Keeps, for each of five milestone floors, the shortest run that reached it.
struct FloorTimeRankMana {
    /// A run time of this many seconds or fewer is no record.
    static constexpr int NoDataTime = 5;

    enum class FEnum { Non = -1, F100, F500, F1000, F1500, F2000 };
    static constexpr std::array kMilestoneFloors{100, 500, 1000, 1500, 2000};

    /// Told every new top floor of the run. A milestone reached sooner than ever before is saved and uploaded.
    static void UPDBestFloor(int floor);
    /// Whole seconds into the run at which it reached milestone `index`; 0 for none.
    [[nodiscard]] static int GetFloorTime(int index);

    [[nodiscard]] static FEnum milestoneOf(int floor);
};
