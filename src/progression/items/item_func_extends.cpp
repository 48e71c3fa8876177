/*
 * Keeps item levels, the acquisition order and the queue of waiting drops in the lists of
 * `DataVIro73`, and brings counters kept in record 81 into line with them. At start-up `init`
 * first migrates old keys and then runs `check`, so the counters are compared with data that has
 * already been copied. Free places stay in the lists and carry a marker: -1 in the acquisition
 * order, 0 in the queue. The methods that change a list also ask for a delayed save.
 */
#include "progression/items/item_func_extends.h"

#include <fmt/format.h>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/storage/save_store.h"
#include "progression/items/item_data_mana.h"
#include "progression/items/item_data_var_change.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"

namespace {

/// Values of `DataVIro73::activeData`. The old keys outlive their copy by one launch, in case its write is lost.
enum Migration { NotMigrated, Copied, OldKeysDeleted };

constexpr std::string_view kOldWaitingKey = "notGetItemData";
constexpr int kNoFloor = 0;

DataVIro73& saved() {
    return DataVIro73::inst();
}

bool exists(int itemID) {
    // The range check comes first because callers index `itemLV` with the ID. While no item table
    // is published, an ID within the list counts as existing, so levels can be read during
    // start-up.
    if (itemID < 0 || itemID >= std::ssize(saved().itemLV)) return false;
    const KakeraParameMane* items = KakeraParameMane::published();
    return !items || items->isItem(itemID);
}

void copyOldKeys() {
    DataVIro73& record = saved();
    // Levels already in the record win: the old keys are read only while the levels add up to 0,
    // so existing progress is not overwritten.
    if (ItemFuncExtends::sum(record.itemLV, 0) == 0) {
        const KakeraParameMane* items = KakeraParameMane::published();
        ItemDataVarChange old(items ? items->itemDataMana->GetItemData_DO_A() : std::span<const ItemData_DO>());
        old.vkrAwake();
        old.hukugen();
        std::ranges::copy(old.getItemLVA(), record.itemLV.begin());
        // Clears the whole order first, so places beyond the end of the old list read as empty and
        // not as item 0.
        std::ranges::fill(record.itemID, ItemFuncExtends::kEmptySlot);
        std::ranges::copy(old.getItemIDA(), record.itemID.begin());
    }
    if (VaultLoad::fileCheck(kOldWaitingKey) && ItemFuncExtends::sum(record.notGetItemData, 0) == 0) {
        record.notGetItemData = VaultLoad::LoadIntArray(DataVIro73::kWaitingItemSlots, kOldWaitingKey);
    }
}

void migrate() {
    DataVIro73& record = saved();
    // One step per launch: the first copies and marks the record `Copied`, the next one deletes
    // the old keys. Merging the two would remove the fallback if the first write is lost.
    if (record.activeData == NotMigrated) {
        copyOldKeys();
        record.bringIntoRange();
        record.activeData = Copied;
        record.DelaySAVE();
    } else if (record.activeData == Copied) {
        ItemDataVarChange::deleteOldKeys();
        VaultSousa::Delete(kOldWaitingKey);
        record.activeData = OldKeysDeleted;
        record.DelaySAVE();
    }
}

/// Fire swords cost crystals, so record 81 keeps a second count of them.
void restoreFireSwords() {
    const int bought = ItemDataVarChange::recordedFireSwords();
    // Only ever raises the level: with 3 saved and 5 recorded, two level-ups follow; with 6 saved,
    // none. The loop counts by itself, so it ends even when `itemLVUP` refuses the item.
    for (int lv = ItemFuncExtends::getItemLV(ItemId::FireSword); lv < bought; ++lv) {
        ItemFuncExtends::itemLVUP(ItemId::FireSword);
    }
}

}  // namespace

void ItemFuncExtends::init() {
    // The flag is set before any work is done, so a second call returns at once.
    if (std::exchange(initialised_, true)) return;
    // The next folder is made ready afresh.
    platform::SaveStore::current().onClose([] { initialised_ = false; });

    migrate();
    check();
    saved().FastSaveIFDelayTime();
    DataVIro81::inst().FastSave_IFDelayTime();
}

void ItemFuncExtends::check() {
    restoreFireSwords();

    // The list and its count live in two files, and a kill can fall between their writes. The list knows more.
    if (const int waiting = getNotGetItemTimes(); waiting != DataVIro81Wrapper::notGetItemTimes()) {
        DataVIro81Wrapper::setNotGetItemTimes(waiting);
        DataVIro81::inst().DelaySAVE(DataVIro81::kSaveDelay);
    }
    // Fills the level sum only where it was never set; a sum that is present is left as it is.
    if (DataVIro81Wrapper::itemLvSum() == kSlotNotSet) {
        DataVIro81Wrapper::setItemLvSum(getItemLvSum());
        DataVIro81::inst().DelaySAVE(DataVIro81::kSaveDelay);
    }
}

int ItemFuncExtends::getItemLV(int itemID) {
    return exists(itemID) ? saved().itemLV[itemID] : 0;
}

int ItemFuncExtends::getItemID(int num) {
    return num >= 0 && num < std::ssize(saved().itemID) ? saved().itemID[num] : kEmptySlot;
}

int ItemFuncExtends::getItemIDTypeSum() {
    const std::vector<int>& order = saved().itemID;
    // The order is filled from the front without gaps, so the index of the first empty slot is the
    // count. A full list yields its size.
    return static_cast<int>(std::ranges::find(order, kEmptySlot) - order.begin());
}

int ItemFuncExtends::getItemLvSum() {
    int levels = 0;
    // A negative level counts as 0 and does not reduce the sum.
    for (const int lv : saved().itemLV) levels += std::max(lv, 0);
    return levels;
}

std::string ItemFuncExtends::getItemStr() {
    std::string text;
    // The ID is the position in the list, so it advances for skipped items too: levels 0, 3, 0, 2
    // become "1:3,3:2".
    for (int id = 0; const int lv : saved().itemLV) {
        if (lv != 0) text += fmt::format("{}{}:{}", text.empty() ? "" : ",", id, lv);
        ++id;
    }
    return text;
}

void ItemFuncExtends::itemLVUP(int itemID) {
    DataVIro73& record = saved();
    // Finds the item's own place or, failing that, the first free one. This works because places
    // are taken from the front, so an owned item is met before any empty slot.
    const auto slot = std::ranges::find_if(record.itemID, [&](int id) { return id == itemID || id == kEmptySlot; });
    // An `itemID` of -1 would match an empty slot; `exists` turns it away before it can index
    // `itemLV`.
    if (slot == record.itemID.end() || !exists(itemID)) {
        platform::Log::error("アイテムが更新されていない");
        return;
    }
    // Has to read the slot before the ID is written into it, since an empty slot is what marks a
    // first acquisition, which sets the level to 1.
    record.itemLV[itemID] = *slot == kEmptySlot ? 1 : record.itemLV[itemID] + 1;
    *slot = itemID;
    record.DelaySAVE();
}

void ItemFuncExtends::addItemLV(int itemID, int addNum) {
    // `at` throws for an ID outside the list, whereas `itemLVUP` logs and returns.
    saved().itemLV.at(itemID) += addNum;
    saved().DelaySAVE();
}

int ItemFuncExtends::getNotGetItemTimes() {
    return static_cast<int>(std::ranges::count_if(saved().notGetItemData, [](int floor) { return floor != kNoFloor; }));
}

// `floor` must not be 0, the marker of a free slot: such a drop would not be counted or found
// again.
bool ItemFuncExtends::setFloor_NotGetItem(int floor) {
    std::vector<int>& floors = saved().notGetItemData;
    const auto free = std::ranges::find(floors, kNoFloor);
    if (free == floors.end()) return false;
    *free = floor;
    saved().DelaySAVE();
    return true;
}

int ItemFuncExtends::getFloor_And_Set0_NotGetItem() {
    std::vector<int>& floors = saved().notGetItemData;
    // Searches from the back, so the newest drop leaves first when the queue has no gaps: 12, 30,
    // 0 returns 30 and leaves 12, 0, 0.
    const auto last = std::find_if(floors.rbegin(), floors.rend(), [](int floor) { return floor != kNoFloor; });
    if (last == floors.rend()) return -1;
    saved().DelaySAVE();
    return std::exchange(*last, kNoFloor);
}

int ItemFuncExtends::sum(std::span<const int> t, int p) {
    int total = 0;
    // The start is clamped to the length, so a `p` past the end gives 0 instead of an invalid
    // span.
    for (const int value : t.subspan(std::min<std::size_t>(p, t.size()))) {
        if (value != kEmptySlot) total += value;
    }
    return total;
}
