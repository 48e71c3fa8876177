/*
 * Draws the boosts of a run, keeps them in memory and stores them as a flat list in `DataVIro7`.
 * `Change` draws a set, marks it as changed and updates all items; that update reaches
 * `UpdateItem`, which saves the set and tells the listener. `Load` runs once, from the first
 * `UpdateItem` with the item active, and either restores the stored set or draws a first one.
 */
#include "progression/items/item_gaibu_power_up_mana.h"

#include <fmt/format.h>

#include "progression/items/item_func_extends.h"
#include "progression/items/item_gaibu_power_up_mana_tool.h"
#include "progression/items/item_listener.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace {

constexpr int kNoItem = -1;
constexpr int kAttemptsAtAnotherSet = 5;
constexpr int kAttemptsAtAnItem = 3;

/// The saved list. Its head has room for one boost; the others follow as pairs of item and levels.
enum SavedSlot : std::size_t { ParentFloor, FirstItem, FirstLevels, ChangeTimes, HeadLength };

}  // namespace

void ItemGaibuPowerUPMana::UpdateItem() {
    // Refreshed before the test below, because `IsItemON` looks at this very number.
    item58GaibuPowerUPTimes = static_cast<int>(kakeraParameMane_.getPara(ItemId::RunBoosts));
    if (!IsItemON()) return;

    Load();
    if (!isChange_) return;
    // Cleared before saving and notifying, so an update set off by the listener does not repeat
    // them. After a first draw inside `Load`, the nested update has already done this work and the
    // outer call stops at the test above.
    isChange_ = false;
    Save();
    KakeraParameMane::ChangeLang();
    if (KakeraParameMane::listener) KakeraParameMane::listener->runBoostsChanged();
}

void ItemGaibuPowerUPMana::GameReset() {
    if (!IsItemON()) return;
    // The draw in `Change` raises this to 1. Re-rolls are open while it is at most 2, so they
    // bring it to 2 and 3, and then `IsChangeOK_Times` says no.
    changeTimes = 0;
    parentFloor = DataVIro81Wrapper::bestFloor();
    ResetCurrentItem();
    Change();
}

void ItemGaibuPowerUPMana::GameResetError() {
    if (!IsItemON()) return;
    ResetCurrentItem();
    // Floor 0 is below `OKFloor`, which closes re-rolls as well.
    parentFloor = 0;
}

void ItemGaibuPowerUPMana::Change() {
    if (!IsItemON()) return;
    StartGetRandomItem();
    // Must be set before the update, which saves and shows the set only when it finds this flag.
    isChange_ = true;
    kakeraParameMane_.allItemUpdate();
}

int ItemGaibuPowerUPMana::GetGaibuPlusLV(int itemID) const {
    int levels = 0;
    for (const CurrentItemPlusData& boost : currentItemPlusDataList_) {
        // One item can be drawn several times in a set; boosts of 3 and 2 levels give 5.
        if (boost.itemID == itemID) levels += boost.plusLV;
    }
    return levels;
}

std::string ItemGaibuPowerUPMana::GetCurrentItemStr(int num) const {
    if (num < 0 || num >= GetCurrentItemTimes()) return "";
    const CurrentItemPlusData& boost = currentItemPlusDataList_[num];
    const std::string name = kakeraParameMane_.GetDataFromIID(boost.itemID).GetName();
    return boost.plusLV < 1 ? fmt::format("<s> {} </s>", name) : fmt::format("{} +{}LV", name, boost.plusLV);
}

void ItemGaibuPowerUPMana::SetCurrentItem(int itemID, int plusLV) {
    if (!kakeraParameMane_.isItem(itemID)) return;
    // Ownership is settled when the boost is added. One stored with 0 levels stays at 0 when
    // loaded, even if the item has been acquired since.
    currentItemPlusDataList_.push_back({itemID, ItemFuncExtends::getItemLV(itemID) > 0 ? plusLV : 0});
}

void ItemGaibuPowerUPMana::StartGetRandomItem() {
    ++changeTimes;
    // A run that follows one below floor 100 still counts the draw but ends up with an empty set.
    if (!IsChangeOK_Floor()) {
        ResetCurrentItem();
        return;
    }
    const auto previous = GetListHashID();
    // Tries up to five times for a set that differs from the previous one; the fifth stands even
    // if it looks the same.
    for (int attempt = 0; attempt < kAttemptsAtAnotherSet; ++attempt) {
        ResetCurrentItem();
        for (int i = 0; i < item58GaibuPowerUPTimes; ++i) GetRandomItem();
        if (GetListHashID() != previous) break;
    }
}

void ItemGaibuPowerUPMana::GetRandomItem() {
    int itemID = kNoItem;
    for (int attempt = 0; attempt < kAttemptsAtAnItem && itemID == kNoItem; ++attempt) {
        itemID = ItemGaibuPowerUPMana_Tool::GetSelectItemID();
    }
    // After three failed draws the ID is still -1, which has no row in the boost table and so gets
    // 0 levels.
    SetCurrentItem(itemID, ItemGaibuPowerUPMana_Tool::GetRandPlusLV(itemID));
}

long long ItemGaibuPowerUPMana::GetListHashID() const {
    if (currentItemPlusDataList_.empty()) return 0;
    const CurrentItemPlusData& last = currentItemPlusDataList_.back();
    // Item 12 with 3 levels gives 120030.
    return last.itemID * 10000LL + last.plusLV * 10LL;
}

void ItemGaibuPowerUPMana::Load() {
    if (isLoadOne_) return;
    // Set first: a draw updates all items, and that leads back here.
    isLoadOne_ = true;

    ResetCurrentItem();
    const std::vector<int>& saved = DataVIro7::inst().gaibu;
    if (saved.size() < HeadLength) {
        // The item is new to this player, who need not wait for the next run.
        parentFloor = OKFloor;
        changeTimes = 0;
        Change();
        return;
    }
    // A restored set counts as changed too, so that the listener gets to show it.
    isChange_ = true;
    parentFloor = saved[ParentFloor];
    changeTimes = saved[ChangeTimes];
    SetCurrentItem(saved[FirstItem], saved[FirstLevels]);
    // Pairs start at index 4: 250, 5, 2, 1, 8, 1 means floor 250, item 5 with 2 levels, one draw,
    // then item 8 with 1 level. A trailing half pair is ignored.
    for (std::size_t i = HeadLength; i + 1 < saved.size(); i += 2) SetCurrentItem(saved[i], saved[i + 1]);
}

void ItemGaibuPowerUPMana::Save() const {
    const auto& boosts = currentItemPlusDataList_;
    // An empty set still fills the head with -1 and 0. Otherwise the list would be too short and
    // `Load` would take the player for a new one and draw again.
    const CurrentItemPlusData first = boosts.empty() ? CurrentItemPlusData{kNoItem, 0} : boosts.front();

    std::vector<int>& saved = DataVIro7::inst().gaibu;
    saved = {parentFloor, first.itemID, first.plusLV, changeTimes};
    for (std::size_t i = 1; i < boosts.size(); ++i) saved.insert(saved.end(), {boosts[i].itemID, boosts[i].plusLV});
    DataVIro7::inst().SAVE_Gaibu();
}
