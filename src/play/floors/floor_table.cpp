/*
 * Builds the stats of the tower's floors: the lower ones come from the data table, the rest are
 * computed one from another. Hit points grow by a base rate plus a steepness taken from the
 * floor's number. Attack is a shrinking share of them, while coins grow at a steady rate and are
 * set to such a share on boss floors. From `BigLimit` on, the same steps run on big numbers.
 */
#include "play/floors/floor_table.h"

#include <algorithm>

#include "play/floors/tower.h"
#include "progression/tables/data_floor.h"

namespace {

constexpr int kFirstComputed = DataFloor::kTableFloors;
/// The pattern of slots repeats after so many floors.
constexpr int kSlotPeriod = 50;
constexpr double kBaseGrowth = 1.152;
constexpr double kCoinGrowth = 1.11;

/// By how much a floor is harder than the one below, beyond the base growth. Round numbers are walls.
double steepnessOf(int floor) {
    const int beyond = floor - kFirstComputed;
    const int number = floor + 1;
    const int hundreds = beyond / 100;
    // Whole division: the era is 0 for the first 200 computed floors, then 1, and rises again
    // every 500.
    const int era = (beyond + 300) / 500;
    const int inThousand = number % 1000;

    double t = 0.05825 + 0.005 * hundreds + 0.0012 * era;
    if (beyond % 2 == 0) t += 0.01;
    if (floor >= 2000) t += 0.01 + 0.005 * era;
    if (floor >= 2500) t += 0.01 + 0.01 * era;
    if (number % 5 == 4) t += 0.01;
    if (number % 10 == 9) t += 0.015;
    // The bonuses add up: number 100 takes those for 5, 10, 50 and 100.
    if (number % 5 == 0) t += 0.99 + 0.000038 * beyond + 0.04 * hundreds + 0.11 * era;
    if (number % 10 == 0) t += 1.08 + 0.000038 * beyond + 0.041 * hundreds + 0.11 * era;
    if (number % 50 == 0) t += 3.45 + 0.0038 * beyond;
    if (number % 100 == 0) t += 5.75 + 0.003 * beyond;
    if (number % 500 == 0) t += 0.1 + 0.00002 * beyond;
    if (number % 95 == 0) t += 0.5;
    if (inThousand == 940 || inThousand == 990) t += 0.8;
    if (inThousand == 960 || inThousand == 980 || inThousand == 995) t += 0.6;
    return t;
}

/// Attack and coins as shares of the hit points. Both fall with every floor.
struct Ratios {
    double attack = 0.005025;
    double coins = 2.93e-19;

    void pass(int floor, double steepness) {
        if (floor < 2000) {
            coins *= 0.985 - 0.045 * steepness;
            attack *= 0.999;
        } else {
            // From a steepness of about 21 the factor would turn negative, so it stops at 0.01.
            coins *= std::max(0.98 - (floor < 2400 ? 0.046 : 0.048) * steepness, 0.01);
            attack *= 0.9992;
        }
    }
};

}  // namespace

std::vector<FloorStats> buildFloorTable(const DataFloor& table) {
    std::vector<FloorStats> floors;
    floors.reserve(kFloorCount);
    for (int floor = 0; floor < kFirstComputed; ++floor) {
        const DataFloor::Param& row = table.param.at(floor);
        floors.push_back({row.EnemyTimes, BigDoubleVKR(row.BaseHP), BigDoubleVKR(row.BaseATK),
                          BigDoubleVKR(row.BaseCoin), row.BaseHpSc, row.BaseAtkSc});
    }

    Ratios ratios;
    double hp = table.param[kFirstComputed - 1].BaseHP;
    double coins = table.param[kFirstComputed - 1].BaseCoin;
    for (int floor = kFirstComputed; floor < kFloorCount; ++floor) {
        const double steepness = steepnessOf(floor);
        // Starts as a copy of the floor below. The big-number branch multiplies that copy, so at
        // `BigLimit` the curves carry on from the last doubles.
        FloorStats next = floors.back();
        if (floor < BigLimit) {
            // Up to here the base growth has single precision.
            hp *= static_cast<float>(kBaseGrowth) + 0.71 * steepness;
            // Boss floors tie the coins back to the hit points; the four floors after one grow
            // from there by 1.11 each.
            coins = isBossFloor(floor) ? ratios.coins * hp : coins * kCoinGrowth;
            next.dataFloorBaseHP.set(hp);
            next.dataFloorBaseATK.set(ratios.attack * hp);
            next.dataFloorBaseCoin.set(coins);
        } else {
            next.dataFloorBaseHP.kakeru(kBaseGrowth + 0.71 * steepness);
            next.dataFloorBaseATK = next.dataFloorBaseHP.getKakeru(ratios.attack);
            next.dataFloorBaseCoin = isBossFloor(floor) ? next.dataFloorBaseHP.getKakeru(ratios.coins)
                                                        : next.dataFloorBaseCoin.getKakeru(kCoinGrowth);
        }
        // Looks 50 floors down, so the table must supply at least that many rows.
        next.floatEnemyTimes = floors[floor - kSlotPeriod].floatEnemyTimes;
        next.dataFloorBaseHpSc = 2 + 0.3 * steepness;
        next.dataFloorBaseAtkSc = 1 + 0.13 * steepness;
        floors.push_back(next);
        // Comes last, so a floor's steepness lowers the shares only from the next floor on.
        ratios.pass(floor, steepness);
    }
    return floors;
}
