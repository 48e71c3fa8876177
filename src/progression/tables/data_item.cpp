/*
 * Reads the item table in two passes. The first checks each row by itself and collects the items
 * by id; the second checks limits that depend on other rows, namely the run boosts and the fire
 * sword's drop rank. Effects are computed through ItemParame, so the limits are tested with that
 * class's formula and not with a second copy of it.
 */
#include "progression/tables/data_item.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "foundation/data/table.h"
#include "progression/items/item_data_do.h"
#include "progression/items/item_gaibu_power_up_mana_tool.h"
#include "progression/items/item_id.h"
#include "progression/items/item_parame.h"
#include "progression/shop/shop_parame_mane.h"

namespace {

using enum ItemId::Id;

// An exclusive bound: the highest id allowed is 98.
constexpr int kMostItems = 99;

/// Items that take a percentage off something.
constexpr std::array kReductions{DopingCooldown, GoldRainCooldown, WarpCooldown, UltimateSummonCooldown, EnemyRecovery,
                                 HeroDiscount,   SoldierDiscount,  EnemyHpDown,  EnemyAttackDown};
/// Items that give a chance or a count, which cannot grow for ever.
constexpr std::array kBounded{HeroDiscount, SoldierDiscount, QuestChance, BossWarp, DemonWarp, RunBoosts};

DataItem::Param read(const Table::Row& row) {
    return {.id = row.integer("id"),
            .droprank = row.single("droprank"),
            .droprank2 = row.single("droprank2"),
            .plusPara = row.single("plusPara"),
            .plusPara2 = row.single("plusPara2"),
            .plusLimitPara = row.single("plusLimitPara"),
            .plusLimitLine = row.single("plusLimitLine"),
            .max = row.integer("max"),
            .parameMaeStr = row.text("parameMaeStr"),
            .prameAfterStr = row.text("prameAfterStr"),
            .sort = row.integer("sort")};
}

/// The effect at `lv`, even above the maximum.
float effectAt(const DataItem::Param& item, int lv) {
    ItemData_DO merged;
    merged.SetDataItem1(item);
    // A maximum of 0 means none, so the level isn't cut back to the item's own maximum. Only the
    // merged copy changes, not the table row.
    merged.max = 0;
    return ItemParame(item.id, lv, merged).GetParaP1(lv, false);
}

/// The effect at the maximum level when each of a run's `boosts` falls on the item with its best roll.
float highestEffect(const DataItem::Param& item, int boosts) {
    // Infinity fails every upper bound in checkHighestEffect, so an item with such a bound can't
    // do without a maximum.
    if (item.max == 0) return std::numeric_limits<float>::infinity();
    // With a maximum of 10, 3 boosts and a best roll of 2 levels, the effect is taken at level 16.
    return effectAt(item, item.max + boosts * ItemGaibuPowerUPMana_Tool::highestPlusLV(item.id));
}

void checkLevels(const Table::Row& row, const DataItem::Param& item) {
    row.require(item.max >= 0 && item.droprank >= 0, "max and droprank must be at least 0");
    // Without a maximum, droprank2 is what makes the rank rise with the level, so it must not be
    // 0.
    row.require(item.max != 0 || item.droprank2 > 0, "an item without a maximum must have a droprank2 above 0");
    // The maximum also keeps highestEffect finite for RunBoosts, which load converts to an int.
    row.require(item.max != 0 || std::ranges::count(kBounded, item.id) == 0, "this item must have a maximum");
    switch (item.id) {
        case Hp:
        case Attack: row.require(item.max == 0, "this item must have no maximum"); break;
        case BlueCrystal:
            row.require(item.max == 13 && effectAt(item, 1) >= 1, "this item must have 13 levels, the first worth 1");
            break;
        case Prophecy:
            row.require(item.max == 3 && effectAt(item, 1) >= 1, "this item must have 3 levels, the first worth 1");
            break;
        case FireSword:
            row.require(item.max == 0 || item.max >= ShopParameMane::kMaxFireSwords,
                        "this item must allow 9999 levels");
            break;
    }
}

void checkHighestEffect(const Table::Row& row, const DataItem::Param& item, int boosts, int soldierKinds) {
    const float highest = highestEffect(item, boosts);
    if (std::ranges::count(kReductions, item.id) > 0) {
        row.require(highest < 100, "a reduction must stay under 100 %, even with run boosts");
    } else if (item.id == HeroesPerTap) {
        row.require(highest < 8, "the extra heroes must stay below 8, even with run boosts");
    } else if (item.id == StartingKinds) {
        row.require(highest <= static_cast<float>(soldierKinds), "the effect must not exceed the soldier kinds");
    }
}

}  // namespace

DataItem DataItem::load(const std::filesystem::path& file, int soldierKinds) {
    const Table table = Table::load(file);
    DataItem data;
    std::map<int, Param> byId;
    for (const Table::Row& row : table.rows()) {
        // The reference holds only until the next emplace_back may move the vector, so it is used
        // within this pass of the loop alone. byId keeps copies for later.
        const Param& item = data.param.emplace_back(read(row));
        // Skipped rows stay in data.param, which keeps its positions equal to those of the table
        // rows; the second pass depends on that.
        if (item.id < 0) continue;
        checkLevels(row, item);
        row.require(item.id < kMostItems, "id must be below 99");
        row.require(byId.emplace(item.id, item).second, "an id must stand only once");
    }
    // The keys are distinct and not negative, so the highest equals the count minus one only when
    // none is missing: ids 0, 1 and 3 give 3 against 2. The size is tested first, so rbegin isn't
    // reached on an empty map.
    table.require(std::ssize(byId) >= ItemId::kInUse && byId.rbegin()->first == std::ssize(byId) - 1,
                  "the ids must run from 0 to at least 61 without a gap");

    // The boost item is taken without boosts on itself, and the cast drops any fraction. Looking
    // up by [] would insert an empty item for an unknown id, hence its place after the check for
    // gaps.
    const int boosts = static_cast<int>(highestEffect(byId[RunBoosts], 0));
    const Param& sword = byId[FireSword];
    for (std::size_t i = 0; i < data.param.size(); ++i) {
        const Param& item = data.param[i];
        if (item.id < 0) continue;
        const Table::Row& row = table.rows()[i];
        checkHighestEffect(row, item, boosts, soldierKinds);
        // The comparison is strict: no other item may even tie with the fire sword, which
        // therefore has the highest base rank.
        row.require(item.id == FireSword || item.droprank < sword.droprank, "droprank must be below the fire sword's");
    }
    return data;
}
