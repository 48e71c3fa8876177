#pragma once

#include <vector>

#include "foundation/numbers/big_double_vkr.h"

struct DataFloor;

/// What the enemies of one floor are made from.
struct FloorStats {
    int floatEnemyTimes = 1;  ///< Enemy slots.
    BigDoubleVKR dataFloorBaseHP, dataFloorBaseATK, dataFloorBaseCoin;
    /// These make the floor's enemies tougher without moving the curve.
    double dataFloorBaseHpSc = 1, dataFloorBaseAtkSc = 1;
};

/// From this floor on the curves outgrow a double, and are worked out in big numbers.
inline constexpr int BigLimit = 2210;

/// Every floor of the tower: the rows of the table, and above them the continuation of its curves.
[[nodiscard]] std::vector<FloorStats> buildFloorTable(const DataFloor& table);
