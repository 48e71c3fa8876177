#pragma once

#include <span>
#include <vector>

/// A unit as the save keeps it from one launch to the next.
struct SavedUnit {
    int kind = 0;
    double hp = 0;
    double atk = 0;
    float x = 0;
    int floor = 0;

    bool operator==(const SavedUnit&) const = default;
};

/// The form of `DataVIro7::m5ob`: a count n, then n kinds, n hit points, n attacks, n x positions and n ground heights.
struct UnitSnapshot {
    static constexpr int kMostUnits = 230;

    /// The share of a crowd that is worth storing, before the limit above.
    [[nodiscard]] static int thinned(int unitsAlive);

    [[nodiscard]] static std::vector<double> write(std::span<const SavedUnit> units);
    /// The living units. One whose kind or place does not exist is left out, and all are when the count does not fit.
    [[nodiscard]] static std::vector<SavedUnit> read(std::span<const double> stored, int soldierKinds);
};
