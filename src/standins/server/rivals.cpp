#include "standins/server/rivals.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace standins {
namespace {

// The shape of the field, fitted to the careers that the sensible player plays (docs/balance.md): after twelve hours
// its best floor is some 700 and its fastest run passes floor 100 in four minutes, so such a player lands
// mid-table. Both the top floors and the times spread log-logistically: the median player reaches the median, and a
// larger shape gathers the field closer round it.
constexpr int kRivals = 400;
constexpr double kMedianTopFloor = 700;
constexpr double kTopFloorShape = 2.2;
constexpr double kMedianSecondsTo100 = 240;
constexpr double kPaceShape = 2.5;
/// How much longer each floor takes than the last: the time to floor f is that to 100, times (f / 100) to this power.
/// Measured runs that passed floor 100 within five minutes took four to eleven times as long to floor 500, six and a
/// half in the middle.
constexpr double kTimeGrowth = 1.15;
/// The tower's last floor that can be reached.
constexpr int kHighestFloor = 2250;

/// The value of a log-logistic spread at `share` (0 to 1, exclusive) of the way from its lowest to its highest.
double atShare(double median, double shape, double share) {
    return median * std::pow(share / (1 - share), 1 / shape);
}

Rival rivalAt(double share) {
    Rival rival{.topFloor = static_cast<int>(std::clamp(atShare(kMedianTopFloor, kTopFloorShape, share), 1.0,
                                                        static_cast<double>(kHighestFloor)))};
    // A stronger rival is quicker too.
    const double secondsTo100 = atShare(kMedianSecondsTo100, kPaceShape, 1 - share);
    for (std::size_t i = 0; i < Rival::kMilestones.size(); ++i) {
        const int floor = Rival::kMilestones[i];
        if (rival.topFloor < floor) break;
        rival.milestoneSeconds[i] = static_cast<int>(secondsTo100 * std::pow(floor / 100.0, kTimeGrowth));
    }
    return rival;
}

std::vector<Rival> makeField() {
    std::vector<Rival> field;
    for (int i = 0; i < kRivals; ++i) field.push_back(rivalAt((i + 0.5) / kRivals));
    return field;
}

}  // namespace

std::span<const Rival> rivals() {
    static const std::vector<Rival> field = makeField();
    return field;
}

}  // namespace standins
