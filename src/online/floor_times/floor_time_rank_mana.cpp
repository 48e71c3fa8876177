/*
 * Compares the current run's time with the stored best when a milestone floor is reached, and on
 * an improvement saves the records before it has the times uploaded. The position in
 * kMilestoneFloors serves both as enum value and as index into the stored list, so reordering the
 * floors would attach old times to other milestones.
 */
#include "online/floor_times/floor_time_rank_mana.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "online/floor_times/floor_time_send_server_mana.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/records/data_v_iro_iranai.h"

namespace {

/// Whole seconds of this run; 0 when they are too few to count.
int runSeconds() {
    const double seconds = std::trunc(DataVIro81Wrapper::playTime());
    // The negated comparison sends NaN to 0 as well. A time of 5.9 has been cut to 5 and gives 0,
    // while 6.2 gives 6.
    if (!(seconds > FloorTimeRankMana::NoDataTime)) return 0;
    return static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max()));
}

}  // namespace

FloorTimeRankMana::FEnum FloorTimeRankMana::milestoneOf(int floor) {
    const auto found = std::ranges::find(kMilestoneFloors, floor);
    return found == kMilestoneFloors.end() ? FEnum::Non
                                           : static_cast<FEnum>(std::distance(kMilestoneFloors.begin(), found));
}

void FloorTimeRankMana::UPDBestFloor(int floor) {
    const FEnum milestone = milestoneOf(floor);
    if (milestone == FEnum::Non) return;
    // A run too short to measure would wipe a real record out.
    const int seconds = runSeconds();
    if (seconds == 0) return;

    std::vector<int>& times = DataVIroIranai::Inst().FloorTime;
    const auto index = static_cast<std::size_t>(milestone);
    // The stored list may be shorter than the milestones: floor 1000 has index 2 and grows an
    // empty list to three entries.
    if (times.size() <= index) times.resize(index + 1, 0);
    // 0 means no time yet, so it gives way to a new one; an equal time changes nothing.
    if (times[index] > 0 && times[index] <= seconds) return;
    times[index] = seconds;

    DataVIroIranai::Inst().SAVE();
    FloorTimeSendServerMana::Send();
}

int FloorTimeRankMana::GetFloorTime(int index) {
    const std::vector<int>& times = DataVIroIranai::Inst().FloorTime;
    if (index < 0 || index >= std::ssize(times)) return 0;
    return std::max(times[static_cast<std::size_t>(index)], 0);
}
