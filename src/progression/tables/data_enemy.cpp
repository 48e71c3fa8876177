/*
 * Reads the enemy families and checks each row against the floor table before the data is handed
 * out. The main rule is that a family in mode b has enough boss pictures for the boss floors it is
 * placed on. The floors must be loaded first, since the check indexes them up to the last table
 * floor.
 */
#include "progression/tables/data_enemy.h"

#include <algorithm>

#include "foundation/data/table.h"
#include "progression/tables/data_floor.h"

namespace {

constexpr int kNoFloor = -1;
constexpr int kBlockHeight = 5;
constexpr int kCycle = 100;
/// Families are placed below this floor; above it the last hundred floors repeat.
constexpr int kPlacedFloors = 400;

bool isPlaceable(int floor) {
    // The lower bound also protects the index in mostBosses: floor 3 would give 3 / 5 * 5 - 1 =
    // -1.
    return floor == kNoFloor || (floor >= kBlockHeight && floor < kPlacedFloors + kBlockHeight);
}

/// The most enemies on any boss floor that a family placed on `floor` comes to.
int mostBosses(int floor, bool recurs, const DataFloor& floors) {
    if (floor == kNoFloor) return 0;
    // Turns a floor counted from 1 into the index, counted from 0, of its block's boss floor:
    // floors 5 to 9 all give index 4.
    const int first = floor / kBlockHeight * kBlockHeight - 1;
    // A family placed once in the last hundred placed floors comes back too, because those floors
    // repeat. Floor 305 gives index 304 and so also 404, 504 and on to 1204, while floor 7 without
    // recurrence looks at index 4 alone.
    const int end = recurs || first >= kPlacedFloors - kCycle ? DataFloor::kTableFloors : first + 1;
    int most = 0;
    for (int bossFloor = first; bossFloor < end; bossFloor += kCycle) {
        most = std::max(most, floors.param[bossFloor].EnemyTimes);
    }
    return most;
}

void check(const Table::Row& row, const DataEnemy::Param& family, const DataFloor& floors) {
    row.require(family.a >= 1 && family.b >= 0, "a must be at least 1, and b at least 0");
    row.require(family.Mode == "b" || family.Mode == "rb" || family.Mode == "big", "Mode must be b, rb or big");
    row.require(family.Mode == "big" || family.b >= 1, "modes b and rb must have a boss picture");
    for (const int floor : {family.Every1, family.Every2, family.Kotei1, family.Kotei2}) {
        row.require(isPlaceable(floor), "a floor must be 5 to 404, or -1 for none");
    }
    const int bosses = std::max({mostBosses(family.Every1, true, floors), mostBosses(family.Every2, true, floors),
                                 mostBosses(family.Kotei1, false, floors), mostBosses(family.Kotei2, false, floors)});
    // A boss floor with 3 enemies needs b to be at least 3. The other modes don't need a picture
    // for each slot.
    row.require(family.Mode != "b" || family.b >= bosses,
                "mode b must have a boss picture for each enemy of its floors");
}

}  // namespace

DataEnemy DataEnemy::load(const std::filesystem::path& file, const DataFloor& floors) {
    const Table table = Table::load(file);
    DataEnemy data;
    for (const Table::Row& row : table.rows()) {
        data.param.push_back({.ID = row.integer("ID"),
                              .a = row.integer("a"),
                              .b = row.integer("b"),
                              .Mode = row.text("Mode"),
                              .Every1 = row.integer("Every1"),
                              .Every2 = row.integer("Every2"),
                              .Every3 = row.integer("Every3"),
                              .Kotei1 = row.integer("Kotei1"),
                              .Kotei2 = row.integer("Kotei2"),
                              .Kotei3 = row.integer("Kotei3")});
        check(row, data.param.back(), floors);
    }
    table.require(std::ssize(data.param) > kDefaultRow, "there must be at least 14 rows");
    return data;
}
