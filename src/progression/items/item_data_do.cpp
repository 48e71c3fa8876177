/*
 * Fills one item record from two master tables. The two setters write separate fields, so they may
 * run in either order, and an item without a row in one table keeps the defaults there.
 */
#include "progression/items/item_data_do.h"

#include "progression/items/item_parame.h"

void ItemData_DO::SetDataItem1(const DataItem::Param& row) {
    ID = row.id;
    droprank = row.droprank;
    droprank2 = row.droprank2;
    plusPara = row.plusPara;
    plusPara2 = row.plusPara2;
    plusLimitPara = row.plusLimitPara;
    plusLimitLine = row.plusLimitLine;
    max = row.max;
    parameMaeStr = row.parameMaeStr;
    prameAfterStr = row.prameAfterStr;
    sort = row.sort;
}

void ItemData_DO::SetDataItem2(const Table_item_GetOP::Param& row) {
    BoxGold1 = row.BoxGold1;
    BoxGold1_GetLV = row.BoxGold1_GetLV;
    BoxGold2_Min = row.BoxGold2_Min;
    BoxGold2_Max = row.BoxGold2_Max;
}

void ItemData_DO::Debug() const {
    ItemParame(ID, 1, *this).SetShopStrData();
}
