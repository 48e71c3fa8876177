/*
 * Reads the gold chest options and ties each row to the item table, which must be loaded before.
 */
#include "progression/tables/table_item_get_op.h"

#include <algorithm>

#include "foundation/data/table.h"
#include "progression/tables/data_item.h"

Table_item_GetOP Table_item_GetOP::load(const std::filesystem::path& file, const DataItem& items) {
    const Table table = Table::load(file);
    Table_item_GetOP data;
    for (const Table::Row& row : table.rows()) {
        const Param options{.ID = row.integer("ID"),
                            .BoxGold1 = row.integer("BoxGold1"),
                            .BoxGold1_GetLV = row.integer("BoxGold1_GetLV"),
                            .BoxGold2_Min = row.single("BoxGold2_Min"),
                            .BoxGold2_Max = row.single("BoxGold2_Max")};
        // A negative ID passes without a matching item, since such rows are skipped in use; they
        // are still stored and must still keep the range rule below.
        row.require(options.ID < 0 || std::ranges::count(items.param, options.ID, &DataItem::Param::id) > 0,
                    "ID must be that of an item");
        // Equal bounds are allowed and leave a single value.
        row.require(options.BoxGold2_Min <= options.BoxGold2_Max, "BoxGold2_Min must not exceed BoxGold2_Max");
        data.param.push_back(options);
    }
    return data;
}
