#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"
#include "progression/items/item_data_do.h"

/// The items' master rows by id, merged from the two tables when first asked for.
class ItemDataMana : public platform::Component {
public:
    // Set by the scene.
    const DataItem* dataItem = nullptr;
    const Table_item_GetOP* item_GetOP = nullptr;

    void ItemDataInit();

    [[nodiscard]] int GetItemTimes();
    [[nodiscard]] std::span<const ItemData_DO> GetItemData_DO_A();
    [[nodiscard]] const ItemData_DO& GetItemData_DO(int itemID);

private:
    std::vector<ItemData_DO> itemDataA_;
    bool isInit_ = false;
};
