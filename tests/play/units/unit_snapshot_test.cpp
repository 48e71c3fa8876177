/*
 * Pins down the flat array of doubles that a list of units is saved as. A written array is read
 * back whole, then with one cell or the count damaged: a bad cell costs its own unit, a bad count
 * costs them all.
 */
#include "play/units/unit_snapshot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "play/units/unit_kind.h"

namespace {

constexpr int kKinds = 4;
constexpr SavedUnit kHero{.kind = UnitKind::Hero, .hp = 10, .atk = 3, .x = -40, .floor = 2};
constexpr SavedUnit kSoldier{.kind = 3, .hp = 7, .atk = 5, .x = 200, .floor = 0};

TEST(UnitSnapshot, IsStoredAColumnAtATime) {
    const std::vector units{kHero, kSoldier};
    // The count, then a pair each for kind, hp, atk, x and ground height. Floor 2 becomes 2 * 128
    // = 256.
    const std::vector<double> stored{2, -1, 3, 10, 7, 3, 5, -40, 200, 256, 0};
    EXPECT_EQ(UnitSnapshot::write(units), stored);
    EXPECT_EQ(UnitSnapshot::read(stored, kKinds), units);
}

TEST(UnitSnapshot, SkipsAUnitThatCannotExist) {
    // Each index is the first of its pair, so the damage hits the hero and the soldier must
    // survive.
    enum Cell { kKind = 1, kHp = 3, kX = 7, kGround = 9 };
    const std::pair<Cell, double> damages[]{{kKind, kKinds}, {kKind, -1e12}, {kKind, NAN},      {kHp, 0},
                                            {kX, INFINITY},  {kGround, -1},  {kGround, 320512}, {kGround, NAN}};
    for (const auto& [cell, value] : damages) {
        std::vector<double> stored = UnitSnapshot::write(std::vector{kHero, kSoldier});
        stored[cell] = value;
        EXPECT_EQ(UnitSnapshot::read(stored, kKinds), std::vector{kSoldier}) << cell << " = " << value;
    }
}

TEST(UnitSnapshot, HoldsNobodyWhenItsCountDoesNotFit) {
    std::vector<double> stored = UnitSnapshot::write(std::vector{kHero, kSoldier});
    // Three units would need 1 + 3 * 5 = 16 cells, and there are 11.
    for (const double count : {3.0, -1.0, 1e300, double{NAN}}) {
        stored.front() = count;
        EXPECT_TRUE(UnitSnapshot::read(stored, kKinds).empty()) << count;
    }
    EXPECT_TRUE(UnitSnapshot::read({}, kKinds).empty());
}

TEST(UnitSnapshot, ThinsOnlyACrowd) {
    EXPECT_EQ(UnitSnapshot::thinned(100), 100);
    // 114 is 95% of 120; 170 is 85% of 201, cut to a whole number.
    EXPECT_EQ(UnitSnapshot::thinned(120), 114);
    EXPECT_EQ(UnitSnapshot::thinned(201), 170);
    EXPECT_EQ(UnitSnapshot::thinned(300), 255);
    EXPECT_EQ(UnitSnapshot::thinned(450), 360);
}

}  // namespace
