#pragma once

#include <cstdint>
#include <vector>

namespace standins {

/// The simulated rivals of one day and league of the timed battle, so that a player who is alone on this server
/// still earns a place by how high they climb. The same day and league always bring the same rivals.
class BattleField {
public:
    static constexpr int kLeagues = 3;

    BattleField(std::int64_t day, int league);

    [[nodiscard]] int size() const { return static_cast<int>(floors_.size()); }
    /// How many rivals reached a higher floor than `floor`.
    [[nodiscard]] int above(int floor) const;
    /// The floor that half of them passed.
    [[nodiscard]] int median() const;

private:
    /// Highest first.
    std::vector<int> floors_;
};

}  // namespace standins
