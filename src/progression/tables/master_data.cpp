/*
 * Loads the tables in order of dependence: the soldier count is needed for the skills and items,
 * the items for the gold chests, and the floors for the enemies. A fault throws, so no half-filled
 * set is returned.
 */
#include "progression/tables/master_data.h"

MasterData MasterData::load(const std::filesystem::path& folder) {
    MasterData data;
    data.dataMy = DataMy::load(folder / "soldiers.tsv");
    const int soldierKinds = static_cast<int>(data.dataMy.param.size());
    data.tableMy2 = Table_My2::load(folder / "soldier_skills.tsv", soldierKinds);
    data.dataItem = DataItem::load(folder / "items.tsv", soldierKinds);
    data.item_GetOP = Table_item_GetOP::load(folder / "gold_chests.tsv", data.dataItem);
    data.dataFloor = DataFloor::load(folder / "floors.tsv");
    data.dataEnemy = DataEnemy::load(folder / "enemies.tsv", data.dataFloor);
    return data;
}
