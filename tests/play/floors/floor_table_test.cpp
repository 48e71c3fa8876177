/*
 * Feeds buildFloorTable a flat table and checks the floors it computes beyond the last table row.
 * Every table row has the same hit points, so growth in a result can come only from the continued
 * curves. The results are BigDoubleVKR values, and they are compared as ratios because the highest
 * floors no longer fit a double.
 */
#include "play/floors/floor_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "play/floors/tower.h"
#include "progression/tables/data_floor.h"

namespace {

/// A flat table whose last row is `hp` strong.
std::vector<FloorStats> floorsAbove(double hp) {
    DataFloor table;
    for (int floor = 0; floor < DataFloor::kTableFloors; ++floor) {
        table.param.push_back({floor, hp, 1, 1000, 1 + floor % 5, 1, 1});
    }
    return buildFloorTable(table);
}

// Divides the mantissas and shifts by the difference of the exponents, so neither value has to fit
// a double by itself; only the quotient must.
double ratio(const BigDoubleVKR& a, const BigDoubleVKR& b) {
    return a.num / b.num * std::pow(10.0, a.zeroKETA - b.zeroKETA);
}

TEST(FloorTable, ContinuesTheCurvesFromTheLastRow) {
    const auto floors = floorsAbove(1e30);
    ASSERT_EQ(std::ssize(floors), kFloorCount);

    const FloorStats& first = floors[1300];
    EXPECT_NEAR(first.dataFloorBaseHP.getDouble() / 1e30, 1.1519999504089355 + 0.71 * 0.06825, 1e-12);
    EXPECT_NEAR(ratio(first.dataFloorBaseATK, first.dataFloorBaseHP), 0.005025, 1e-12);
    EXPECT_DOUBLE_EQ(first.dataFloorBaseHpSc, 2 + 0.3 * 0.06825);
    // Floor 1300 is the first step after the table's 1000, and this is the second: 1000, 1110,
    // 1232.1.
    EXPECT_DOUBLE_EQ(floors[1301].dataFloorBaseCoin.getDouble(), 1000 * 1.11 * 1.11);
    // A boss floor's coins come from its hit points, by a share that four floors have worn down a little.
    EXPECT_NEAR(ratio(floors[1304].dataFloorBaseCoin, floors[1304].dataFloorBaseHP) / 2.93e-19, 0.930, 0.001);
    EXPECT_EQ(floors[2504].floatEnemyTimes, floors[1254].floatEnemyTimes);
}

TEST(FloorTable, RisesWithoutABreakPastTheRangeOfADouble) {
    const auto floors = floorsAbove(1e120);
    for (int floor = DataFloor::kTableFloors; floor < kFloorCount; ++floor) {
        // Recovers the steepness from the scale, the reverse of 2 + 0.3 * steepness: a scale of
        // 2.020475 gives 0.06825.
        const double steepness = (floors[floor].dataFloorBaseHpSc - 2) / 0.3;
        // 1.1519999504089355 is the float nearest to 1.152, widened to a double. The 1e-10
        // tolerance is finer than the gap between the two, so the switch at BigLimit has to fall
        // on exactly this floor.
        const double base = floor < BigLimit ? 1.1519999504089355 : 1.152;
        ASSERT_NEAR(ratio(floors[floor].dataFloorBaseHP, floors[floor - 1].dataFloorBaseHP), base + 0.71 * steepness,
                    1e-10)
            << floor;
    }
    EXPECT_GT(floors.back().dataFloorBaseHP.sumKETA, 309);
}

}  // namespace
