/*
 * Answers how strong each item is and raises item levels. Effects are read through a cache with
 * one record per item id, rebuilt when the saved level no longer matches, so a changed level needs
 * no separate notice. A grant saves the new level first and then, unless told to wait, runs the
 * update chain that refreshes the boosts, the stats and the listener. The ranking for drops is
 * worked out from the item table and the saved levels at each call.
 */
#include "progression/items/kakera_parame_mane.h"

#include <algorithm>
#include <utility>

#include "foundation/text/l.h"
#include "foundation/util/static_mana.h"
#include "platform/text/format.h"
#include "progression/items/item_data_mana.h"
#include "progression/items/item_drop.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_listener.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace {

constexpr float kEffectPerCrystal = 0.1f;
// Ranks built from non-negative drop values lie above this, so items at their maximum sort to the
// front, where `lvmaxTimes` counts them.
constexpr float kMaxedRank = -1;

// With `droprank` 1 and `droprank2` 1 the rank is 2 at level 0 and 3 at level 2, so such an item
// moves back in the ranking as its level rises.
float rankOf(const ItemData_DO& item, int lv) {
    return item.droprank + (0.5f + 0.5f * item.droprank) * (1 + 0.5f * item.droprank2 * static_cast<float>(lv));
}

}  // namespace

float KakeraParameMane::getPara(int itemID) {
    return record(itemID).getParaP1();
}

float KakeraParameMane::getPara_LV(int itemID, int LV) {
    return record(itemID).GetParaP1(LV, false);
}

float KakeraParameMane::getPara2(int itemID) {
    return record(itemID).getParaP2();
}

float KakeraParameMane::getPara2_LV(int itemID, int LV) {
    return record(itemID).GetParaP2(LV);
}

float KakeraParameMane::getPara48_49_50_tubo(int itemID) {
    const float effect = getPara(itemID);
    // An effect of 25 with 120 crystals in hand gives 12; from 250 crystals on it gives the full
    // 25.
    return effect <= 0.00001f ? 0 : std::min(effect, static_cast<float>(tCrystal) * kEffectPerCrystal);
}

std::string KakeraParameMane::getPara48_hinotybi_str() {
    return crystalBonusText(ItemId::CrystalAttack, L::g("攻撃力"));
}

std::string KakeraParameMane::getPara49_koorinotybi_str() {
    return crystalBonusText(ItemId::CrystalHp, "HP");
}

std::string KakeraParameMane::getPara50_coin_str() {
    return crystalBonusText(ItemId::CrystalCoins, L::g("コイン"));
}

std::string KakeraParameMane::crystalBonusText(int itemID, const std::string& label) {
    // The test uses the effect before the crystal cap, so an owned item still gets its text when
    // no crystals are in hand.
    if (getPara(itemID) <= 0) return "";
    return fmt::format("{} +{}% ", label, platform::toText(getPara48_49_50_tubo(itemID)));
}

ItemParame KakeraParameMane::GetDataFromIID(int itemID, bool isItemParameUpdate) {
    return record(itemID, isItemParameUpdate);
}

ItemParame KakeraParameMane::getData(int listContentID) {
    const int itemID = ItemFuncExtends::getItemID(listContentID);
    return record(isItem(itemID) ? itemID : ItemId::Hp);
}

const ItemParame& KakeraParameMane::record(int itemID, bool rebuild) {
    if (lvItemParame_.empty()) lvItemParame_.resize(getItemSyuMaxTimes());
    // `at` throws for an id outside the table, which is why `getData` tests its id with `isItem`
    // first.
    std::optional<ItemParame>& cached = lvItemParame_.at(itemID);
    const int lv = ItemFuncExtends::getItemLV(itemID);
    // A change of boosts or language does not show in the level, so the texts need `rebuild` or
    // `ChangeLang` to follow it.
    if (!cached || cached->lv != lv || rebuild) {
        cached.emplace(itemID, lv, itemDataMana->GetItemData_DO(itemID)).SetShopStrData();
    }
    return *cached;
}

int KakeraParameMane::getItemSyuMaxTimes() const {
    return itemDataMana->GetItemTimes();
}

bool KakeraParameMane::Tool_ItemMaxCheck(int itemID) const {
    const int max = itemDataMana->GetItemData_DO(itemID).max;
    return max != 0 && ItemFuncExtends::getItemLV(itemID) >= max;
}

int KakeraParameMane::getItemLv_nkoriItemSum_Hyouziyou() {
    return ItemFuncExtends::getItemLvSum() + DataVIro81Wrapper::notGetItemTimes();
}

bool KakeraParameMane::GetCheckCheat() {
    return std::ranges::any_of(DataVIro73::inst().itemLV, [](int lv) { return lv < ItemFuncExtends::kEmptySlot; });
}

void KakeraParameMane::LVUPITEM_GetItem(int itemID, bool notAllItemUpdate) {
    ItemFuncExtends::itemLVUP(itemID);
    if (!notAllItemUpdate) allItemUpdate();
}

std::optional<ItemParame> KakeraParameMane::LVUPITEM_GetItemFromItemID(int itemID, bool onGetData,
                                                                       bool notAllItemUpdate) {
    LVUPITEM_GetItem(itemID, notAllItemUpdate);
    if (!onGetData) return std::nullopt;
    return record(itemID);
}

ItemParame KakeraParameMane::LVUPITEM_GetItemFromFloorLevel(int floor, bool get) {
    const int itemID = ItemDrop::draw(*this, floor);
    if (get) LVUPITEM_GetItem(itemID);
    return record(itemID);
}

ItemRanking KakeraParameMane::getItemRankID() const {
    ItemRanking ranking;
    std::vector<float> ranks;
    for (int id = 0; id < getItemSyuMaxTimes(); ++id) {
        const bool maxed = Tool_ItemMaxCheck(id);
        ranking.lvmaxTimes += maxed;
        ranking.itemRankID.push_back(id);
        ranks.push_back(maxed ? kMaxedRank : rankOf(itemDataMana->GetItemData_DO(id), ItemFuncExtends::getItemLV(id)));
    }
    // An exchange sort, written out because the order it gives to equal ranks decides what a seeded chest offers.
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        for (std::size_t j = i + 1; j < ranks.size(); ++j) {
            // Ranks 2, 2, 1 for ids 0, 1, 2 end as ids 2, 1, 0: the swap carries id 0 behind its
            // equal. A stable sort would give 2, 0, 1.
            if (ranks[j] < ranks[i]) {
                std::swap(ranks[i], ranks[j]);
                std::swap(ranking.itemRankID[i], ranking.itemRankID[j]);
            }
        }
    }
    return ranking;
}

void KakeraParameMane::allItemUpdate() {
    // The boosts come first because the effects that the later steps read include them. Without a
    // listener the boosts and the stats are still updated.
    itemGaibuPowerUPMana_.UpdateItem();
    if (listener) listener->updateUnitsAndFloors();
    parameMane->updateItem();
    if (listener) listener->updateSkillsAndHub();
}

KakeraParameMane* KakeraParameMane::published() {
    return StaticMana::inst ? StaticMana::inst->kakeraParameMane : nullptr;
}

void KakeraParameMane::ChangeLang() {
    if (KakeraParameMane* items = published()) items->lvItemParame_.clear();
}

ItemGaibuPowerUPMana& KakeraParameMane::GetItemGaibuPowerUPMana() {
    // May be called only while `published()` is not null.
    return published()->itemGaibuPowerUPMana_;
}
