/*
 * Packs units into one flat array of doubles for the save and rebuilds them from it. Both
 * directions find a value by column and row with the unit count as stride, so they must agree on
 * the column order. Reading first bounds the stored count by the array's length, then drops bad
 * rows one by one.
 */
#include "play/units/unit_snapshot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "play/floors/tower.h"
#include "play/units/unit_kind.h"

namespace {

// The order is the stored format, so moving or inserting a column makes existing saves read
// wrongly.
enum Column { kKind, kHp, kAttack, kX, kGround, kColumns };

struct Thinning {
    int above;
    float share;
};

/// Only the first that a crowd is above applies.
constexpr std::array<Thinning, 4> kThinnings{{{300, 0.8f}, {200, 0.85f}, {150, 0.9f}, {100, 0.95f}}};

/// Soldiers of the ground floor set out from this far outside the tower.
constexpr double kFarthestX = 350;

/// False for not-a-number too.
bool within(double value, double lowest, double highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

int UnitSnapshot::thinned(int unitsAlive) {
    const auto band = std::ranges::find_if(kThinnings, [&](const Thinning& t) { return unitsAlive > t.above; });
    // The cast cuts off the fraction: 301 units give 240, while exactly 300 fall into the next
    // band and give 255.
    return band == kThinnings.end() ? unitsAlive : static_cast<int>(static_cast<float>(unitsAlive) * band->share);
}

std::vector<double> UnitSnapshot::write(std::span<const SavedUnit> units) {
    const std::size_t count = units.size();
    std::vector<double> stored(1 + kColumns * count);
    stored.front() = static_cast<double>(count);
    for (std::size_t row = 0; row < count; ++row) {
        // With 3 units, the attack of row 1 lies at 1 + 2 * 3 + 1 = 8.
        const auto cell = [&](Column column) -> double& { return stored[1 + column * count + row]; };
        const SavedUnit& unit = units[row];
        cell(kKind) = unit.kind;
        cell(kHp) = unit.hp;
        cell(kAttack) = unit.atk;
        cell(kX) = unit.x;
        cell(kGround) = unit.floor * kFloorHeight;
    }
    return stored;
}

std::vector<SavedUnit> UnitSnapshot::read(std::span<const double> stored, int soldierKinds) {
    if (stored.empty()) return {};
    const std::size_t wholeRows = (stored.size() - 1) / kColumns;
    // This must precede the cast, which is undefined for negative, huge or not-a-number values.
    // Twelve stored values hold two whole rows, so a count of 3 is refused.
    if (!within(stored.front(), 0, static_cast<double>(wholeRows))) return {};

    const auto count = static_cast<std::size_t>(stored.front());
    std::vector<SavedUnit> units;
    for (std::size_t row = 0; row < count; ++row) {
        const auto cell = [&](Column column) { return stored[1 + column * count + row]; };
        // Rounding down sends a height just below the ground to floor -1, which the range check
        // then rejects.
        const double floor = std::floor(cell(kGround) / kFloorHeight);
        const bool exists = within(cell(kKind), UnitKind::MiniHero, soldierKinds - 1) &&
                            within(cell(kX), -kFarthestX, kFarthestX) && within(floor, 0, kFloorCount - 2);
        if (!exists || cell(kHp) <= 0) continue;
        units.push_back({.kind = static_cast<int>(cell(kKind)),
                         .hp = cell(kHp),
                         .atk = cell(kAttack),
                         .x = static_cast<float>(cell(kX)),
                         .floor = static_cast<int>(floor)});
    }
    return units;
}
