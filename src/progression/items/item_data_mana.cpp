/*
 * Merges the two item tables into one list indexed by item id. Each accessor runs the merge first,
 * and a flag limits it to one run, so both table pointers must be set before the first access.
 */
#include "progression/items/item_data_mana.h"

#include <algorithm>

#include "foundation/debug/debug_mana.h"

void ItemDataMana::ItemDataInit() {
    if (isInit_) return;
    // Set before the work, so a call that returns here during the merge ends at once.
    isInit_ = true;

    int highestID = 0;
    for (const DataItem::Param& row : dataItem->param) highestID = std::max(highestID, row.id);
    // Ids without a row keep a default record.
    itemDataA_.resize(highestID + 1);

    for (const DataItem::Param& row : dataItem->param) {
        if (row.id >= 0) itemDataA_[row.id].SetDataItem1(row);
    }
    for (const Table_item_GetOP::Param& row : item_GetOP->param) {
        // Options for an id above the highest item id throw here.
        if (row.ID >= 0) itemDataA_.at(row.ID).SetDataItem2(row);
    }
    if (DebugMana::isOn(&DebugMana::isDebugLogGameInit)) {
        for (const ItemData_DO& item : itemDataA_) item.Debug();
    }
}

int ItemDataMana::GetItemTimes() {
    return static_cast<int>(GetItemData_DO_A().size());
}

std::span<const ItemData_DO> ItemDataMana::GetItemData_DO_A() {
    ItemDataInit();
    return itemDataA_;
}

const ItemData_DO& ItemDataMana::GetItemData_DO(int itemID) {
    ItemDataInit();
    return itemDataA_.at(itemID);
}
