#include "standins/server/battle_field.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace standins {
namespace {

// A run of ten minutes in a new dungeon, in floors. The sensible player's careers (docs/balance.md) climb 92 to 96
// floors in the first ten minutes of the first new dungeon after the battle opens at floor 170, and 98 to 256 after
// the later ones, half of them above 160 and a quarter above 215, so league C is centred on the first, B on the middle
// of the later and A on their top quarter. Each league's rivals climb higher than the last one's, so that a player who
// keeps moving up meets a harder field.
constexpr std::array kMedianFloor{95.0, 160.0, 215.0};
/// The spread of the rivals' floors, as the deviation of their logarithm.
constexpr double kSpread = 0.45;
constexpr int kFewestRivals = 300;
constexpr int kMoreRivals = 200;

/// A small generator of its own, so that the field does not change with the standard library.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// Above 0 and below 1.
    double uniform() { return (static_cast<double>(next() >> 11) + 0.5) / 9007199254740992.0; }

    /// Box and Muller's way.
    double normal() { return std::sqrt(-2 * std::log(uniform())) * std::cos(2 * std::numbers::pi * uniform()); }

private:
    std::uint64_t state_;
};

}  // namespace

BattleField::BattleField(std::int64_t day, int league) {
    SplitMix random(static_cast<std::uint64_t>(day) * kLeagues + static_cast<std::uint64_t>(league));
    const double median = kMedianFloor.at(league);
    floors_.resize(kFewestRivals + random.next() % kMoreRivals);
    for (int& floor : floors_)
        floor = std::max(1, static_cast<int>(std::lround(median * std::exp(kSpread * random.normal()))));
    std::ranges::sort(floors_, std::greater<>());
}

int BattleField::above(int floor) const {
    return static_cast<int>(std::ranges::upper_bound(floors_, floor, std::greater<>()) - floors_.begin());
}

int BattleField::median() const {
    return floors_[floors_.size() / 2];
}

}  // namespace standins
