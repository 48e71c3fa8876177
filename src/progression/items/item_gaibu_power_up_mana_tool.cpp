/*
 * Draws an item by weight from a fixed table and then rolls its extra levels. The item's row names
 * a pattern, the pattern selects a row of chances, and the roll of 1 to 4 is multiplied by the
 * levels per point. The highest possible result runs through the same calculation with the best
 * random value, so it follows changes to the tables.
 */
#include "progression/items/item_gaibu_power_up_mana_tool.h"

#include <algorithm>
#include <array>

#include "platform/random.h"
#include "progression/items/item_id.h"

namespace {

using ItemUpData = ItemGaibuPowerUPMana_Tool::ItemUpData;
using PlusPat = ItemGaibuPowerUPMana_Tool::PlusPat;
using enum PlusPat;
using enum ItemId::Id;

/// For each pattern, the chances of rolling at least 2, at least 3, and 4.
constexpr std::array<std::array<float, 3>, 13> kRollChances{{
    {},
    {0.5f},
    {0.25f},
    {0.125f},
    {0.75f},
    {0.666f, 0.333f},
    {0.333f, 0.166f},
    {0.2f, 0.1f},
    {0.8f, 0.4f},
    {0.75f, 0.5f, 0.25f},
    {0.375f, 0.25f, 0.125f},
    {0.32f, 0.16f, 0.08f},
    {0.86f, 0.58f, 0.3f},
}};

// Each item should have one row: the draw adds up the weights of all rows, but `rowOf` takes the
// pattern and levels from the first match.
constexpr std::array<ItemUpData, 33> itemUpDataList{{
    {BerserkerChance, p2高, 1, 1},  {Hp, p4高, 1, 10},
    {Attack, p4高, 1, 10},          {MoveSpeed, p2低, 0.8f, 1},
    {SpawnSpeed, p2通常, 0.8f, 1},  {Coins, p4通常, 0.8f, 1.5f},
    {ClimbSpeed, p2低低, 0.8f, 1},  {BerserkerPower, p3高, 1, 2},
    {EnemyRecovery, p3低, 1, 1},    {HeroesPerTap, p1, 0.8f, 1},
    {EnemyHpDown, p3低, 1, 1},      {EnemyAttackDown, p3低, 1, 1},
    {HpTier2, p4低, 1, 10},         {AttackTier2, p4低, 1, 10},
    {HpTier3, p4低, 1, 10},         {AttackTier3, p4低, 1, 10},
    {HeroLimit, p2高, 1, 1},        {VeteranHp, p2高, 0.8f, 2},
    {VeteranAttack, p2高, 0.8f, 2}, {EliteHp, p2通常, 0.8f, 2},
    {EliteAttack, p2通常, 0.8f, 2}, {DemonChance, p3低, 1, 1},
    {DemonGuard, p1, 1, 1},         {BossWarp, p3低, 1, 10},
    {DemonWarp, p3低, 1, 10},       {DemonSpeed, p4低低, 1, 1},
    {CrystalAttack, p1, 1, 1},      {CrystalHp, p1, 1, 1},
    {CrystalCoins, p1, 0.8f, 1},    {QuickRespawn, p1, 1, 1},
    {DemonSweep, p3通常, 1, 2},     {HeroHand, p3通常, 1, 2},
    {TwinSoldier, p2通常, 1, 5},
}};

// Derived from the table, so a changed weight or a new row needs no second edit.
constexpr float kakurituSum = [] {
    float sum = 0;
    for (const ItemUpData& row : itemUpDataList) sum += row.kakuritu_s;
    return sum;
}();

const ItemUpData* rowOf(int itemID) {
    const auto row = std::ranges::find(itemUpDataList, itemID, &ItemUpData::itemID);
    return row != itemUpDataList.end() ? &*row : nullptr;
}

/// The roll for a random `value` in [0, 1]; lower values roll higher.
int rollOf(PlusPat p, float value) {
    // The enum value is the row index, so `PlusPat` and `kRollChances` must keep the same order.
    // With chances 0.75, 0.5 and 0.25, a value of 0.3 lies below two of them and rolls 3. Chances
    // left out are 0, which no value lies below.
    const auto& chances = kRollChances[static_cast<std::size_t>(p)];
    return 1 + static_cast<int>(std::ranges::count_if(chances, [&](float chance) { return value < chance; }));
}

int levelsOf(const ItemUpData& row, int roll) {
    // Fractions are cut off: at 1.5 levels per point, a roll of 3 gives 4 levels.
    return static_cast<int>(row.bairitu * static_cast<float>(roll));
}

}  // namespace

int ItemUpData::Plus(PlusPat p) {
    return p == p1 ? 1 : rollOf(p, platform::Random::value());
}

int ItemUpData::GetPlusLV() const {
    return levelsOf(*this, Plus(p));
}

int ItemGaibuPowerUPMana_Tool::GetSelectItemID() {
    const float drawn = platform::Random::range(0.f, kakurituSum);
    float reached = 0;
    for (const ItemUpData& row : itemUpDataList) {
        reached += row.kakuritu_s;
        // Each row owns a stretch as long as its weight. The first two weigh 1 each, so a draw of
        // 1.5 passes the first and lands on `Hp`.
        if (drawn < reached) return row.itemID;
    }
    return -1;
}

int ItemGaibuPowerUPMana_Tool::GetRandPlusLV(int itemID) {
    const ItemUpData* row = rowOf(itemID);
    return row ? row->GetPlusLV() : 0;
}

int ItemGaibuPowerUPMana_Tool::highestPlusLV(int itemID) {
    const ItemUpData* row = rowOf(itemID);
    // A value of 0 lies below every chance above 0 and so gives the pattern's top roll: 4 for
    // `Coins`, hence 6 levels.
    return row ? levelsOf(*row, rollOf(row->p, 0)) : 0;
}
