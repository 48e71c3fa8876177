#pragma once

#include <filesystem>

#include "progression/tables/data_enemy.h"
#include "progression/tables/data_floor.h"
#include "progression/tables/data_item.h"
#include "progression/tables/data_my.h"
#include "progression/tables/table_item_get_op.h"
#include "progression/tables/table_my2.h"

/// All tuning tables. The managers borrow them, so this outlives the scene.
struct MasterData {
    /// Throws `platform::StartupError` with the file, row and rule of the first fault.
    [[nodiscard]] static MasterData load(const std::filesystem::path& folder);

    DataMy dataMy;
    Table_My2 tableMy2;
    DataItem dataItem;
    Table_item_GetOP item_GetOP;
    DataFloor dataFloor;
    DataEnemy dataEnemy;
};
