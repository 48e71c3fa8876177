#pragma once

#include <string>

#include "progression/tables/data_item.h"
#include "progression/tables/table_item_get_op.h"

/// An item's row and its gold-chest options in one; the two tables explain the fields.
struct ItemData_DO {
    void SetDataItem1(const DataItem::Param& row);
    void SetDataItem2(const Table_item_GetOP::Param& row);

    /// Builds the item's texts once, so that a missing one shows at the start.
    void Debug() const;

    int ID = 0;
    float droprank = 0;
    float droprank2 = 0;
    float plusPara = 0;
    float plusPara2 = 0;
    float plusLimitPara = 0;
    float plusLimitLine = 0;
    int max = 0;
    std::string parameMaeStr;
    std::string prameAfterStr;
    int sort = 0;

    int BoxGold1 = 0;
    int BoxGold1_GetLV = 0;
    float BoxGold2_Min = 0;
    float BoxGold2_Max = 0;
};
