/*
 * Reads the floor table and checks that its curve starts and ends where other code relies on it.
 * Every row passes its own range checks first; then the first floor is tested against a new hero's
 * strength and the last table floor against the computed floors that follow it.
 */
#include "progression/tables/data_floor.h"

#include <cmath>

#include "foundation/data/table.h"

namespace {

/// Within a factor of two.
bool about(double value, double target) {
    return value >= target / 2 && value <= target * 2;
}

void checkFirstFloor(const Table::Row& row, const DataFloor::Param& floor) {
    constexpr double kHeroHp = 4.7;
    constexpr double kHeroAttack = 1.69;
    // An enemy strikes back at every blow, and the last of these may be the hero's end.
    const double blows = std::ceil(floor.BaseHP * floor.BaseHpSc / kHeroAttack) * floor.EnemyTimes;
    // Those 6 blows mean 5 strikes that the hero must outlive, so an attack of 0.94 would already
    // fail: 5 * 0.94 = 4.7 is not below 4.7.
    row.require((blows - 1) * floor.BaseATK * floor.BaseAtkSc < kHeroHp,
                "a level-1 hero must be able to clear floor 0");
}

/// The computed floors above continue from this one.
void checkLastFloor(const Table::Row& row, const DataFloor::Param& floor) {
    row.require(floor.BaseHP < 2e162, "BaseHP must stay below 2e162, or floor 2209 overflows");
    // Dividing by BaseHP relies on the row checks in load, which have already required it to be
    // above 0. For a BaseHP of 1e160, BaseATK may lie between 2.5e157 and 1e158.
    row.require(about(floor.BaseATK / floor.BaseHP, 0.005), "BaseATK must be about 0.005 x BaseHP");
    row.require(about(floor.BaseCoin / floor.BaseHP, 3e-19), "BaseCoin must be about 3e-19 x BaseHP");
}

}  // namespace

DataFloor DataFloor::load(const std::filesystem::path& file) {
    const Table table = Table::load(file);
    DataFloor data;
    for (const Table::Row& row : table.rows()) {
        const Param floor{.ID = row.integer("ID"),
                          .BaseHP = row.number("BaseHP"),
                          .BaseATK = row.number("BaseATK"),
                          .BaseCoin = row.number("BaseCoin"),
                          .EnemyTimes = row.integer("EnemyTimes"),
                          .BaseHpSc = row.number("BaseHpSc"),
                          .BaseAtkSc = row.number("BaseAtkSc")};
        row.require(floor.EnemyTimes >= 1 && floor.EnemyTimes <= kMaxEnemies, "EnemyTimes must be 1 to 5");
        row.require(floor.BaseATK >= 1 && floor.BaseCoin >= 1, "BaseATK and BaseCoin must be at least 1");
        row.require(floor.BaseHP > 0 && floor.BaseHpSc > 0 && floor.BaseAtkSc > 0,
                    "BaseHP, BaseHpSc and BaseAtkSc must be above 0");
        data.param.push_back(floor);
    }
    // This must come before the two checks below, which take the first row and index 1299
    // directly. Further rows are accepted, but the curve check stays on row 1300.
    table.require(std::ssize(data.param) >= kTableFloors, "there must be 1300 floors");
    checkFirstFloor(table.rows().front(), data.param.front());
    checkLastFloor(table.rows()[kTableFloors - 1], data.param[kTableFloors - 1]);
    return data;
}
