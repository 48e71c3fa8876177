/*
 * Fills the three slots of a gold chest by repeated random draws that reach for higher floors as
 * attempts go by. level1 searches first without status items and then with them; level2 starts
 * from the saved offer and relaxes its filters step by step. Both close gaps from the item ranking
 * and settle the levels last. The offer itself refuses duplicates, so the draws may propose the
 * same item repeatedly. Slots can still stay free when too few items qualify.
 */
#include "screens/chests/gold_chest_draw.h"

#include <algorithm>

#include "platform/random.h"
#include "progression/items/item_data_mana.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/kakera_parame_mane.h"

using platform::Random;

namespace {

constexpr int kLevel1Attempts = 20;
constexpr int kLevel1AttemptsWithStatusItems = 30;

// A level-2 draw lowers its demands as the attempts go by.
constexpr int kLevel2Attempts = 999;
// From attempt 21 on the reach stops growing, and the nearest floor searched lies 60 above the
// chest's.
constexpr int kWidestSearch = 20;
constexpr int kAttemptsForOwnedItems = 30;
// Through this attempt, a second status item is refused once a draw has added one.
constexpr int kAttemptsWithOneStatusItem = 200;
constexpr int kFirstAttemptForAnyItem = 400;

/// A floor some tens above `floor`: the further, the more attempts have `failed`.
int searchFloor(int floor, int failed) {
    // Integer division keeps whole tens: with 4 failed and a draw of 17, (12 + 17) / 10 is 2, so
    // the search goes 20 floors up.
    return floor + 10 * ((3 * failed + Random::range(0, 10 + 5 * failed)) / 10);
}

}  // namespace

bool GoldChestOffer::isEmpty() const {
    return std::ranges::all_of(slots, &Slot::isFree);
}

bool GoldChestOffer::isFull() const {
    return std::ranges::none_of(slots, &Slot::isFree);
}

bool GoldChestOffer::holds(int itemID) const {
    return std::ranges::find(slots, itemID, &Slot::itemID) != slots.end();
}

bool GoldChestOffer::add(int itemID) {
    if (isFull() || holds(itemID)) return false;
    std::ranges::find_if(slots, &Slot::isFree)->itemID = itemID;
    return true;
}

std::vector<int> GoldChestOffer::toSave() const {
    std::vector<int> saved;
    for (const Slot& slot : slots) saved.insert(saved.end(), {slot.itemID, slot.levels});
    return saved;
}

GoldChestOffer GoldChestDraw::level1(int floor) const {
    GoldChestOffer offer;
    const auto search = [&](int attempts, bool allowStatusUp) {
        for (int failed = 0; failed < attempts && !offer.isFull(); ++failed) {
            if (const auto item = GetItemParameAndCheckOKItem_BoxLV1(searchFloor(floor, failed), allowStatusUp)) {
                offer.add(*item);
            }
        }
    };
    search(kLevel1Attempts, false);
    search(kLevel1AttemptsWithStatusItems, true);
    fillFromRanking(offer);

    for (auto& slot : offer.slots) slot.levels = slot.isFree() ? 0 : 1;
    return offer;
}

GoldChestOffer GoldChestDraw::level2(int floor, std::span<const int> saved) const {
    GoldChestOffer offer = restore(saved);
    bool hasStatusUp = false;
    for (int attempt = 1; attempt <= kLevel2Attempts && !offer.isFull(); ++attempt) {
        const int dropFloor = searchFloor(floor, std::min(attempt - 1, kWidestSearch));
        const auto item = GetItemParameAndCheckOKItem_BoxLV2(dropFloor, attempt, hasStatusUp);
        if (item && offer.add(*item) && SutetaUPItem(*item)) hasStatusUp = true;
    }
    fillFromRanking(offer);

    for (auto& slot : offer.slots) {
        // Restored levels stand; only slots still at 0 are drawn, and GetItemTimes gives at least
        // 1.
        if (!slot.isFree() && slot.levels == 0) slot.levels = GetItemTimes(slot.itemID);
    }
    return offer;
}

GoldChestOffer GoldChestDraw::restore(std::span<const int> saved) const {
    GoldChestOffer offer;
    // Needs both numbers of a pair: 5 saved values restore two slots at most, and an empty save
    // none.
    for (std::size_t slot = 0; slot < offer.slots.size() && 2 * slot + 1 < saved.size(); ++slot) {
        const int itemID = saved[2 * slot];
        // The slot stays free, and the later draws may fill it.
        if (!items_.isItem(itemID) || offer.holds(itemID)) continue;
        // One such item voids the whole offer: with a maximum of 50, level 49 is enough.
        if (Tool_ItemMaxCheck(itemID, 1)) return {};
        offer.slots[slot] = {.itemID = itemID, .levels = std::max(saved[2 * slot + 1], 0)};
    }
    return offer;
}

void GoldChestDraw::fillFromRanking(GoldChestOffer& offer) const {
    if (offer.isFull()) return;
    for (const int itemID : items_.getItemRankID().itemRankID) {
        // Once the offer is full, add just returns false, so the loop needs no exit.
        if (IsOKItem_BoxLV1(true, itemID, 0)) offer.add(itemID);
    }
}

std::optional<int> GoldChestDraw::GetItemParameAndCheckOKItem_BoxLV1(int floor, bool allowStatusUp) const {
    // The hundredth floors drop the rarest items, so half of their draws go to the floor ten below.
    if (floor >= 130 && (floor + 1) % 100 == 0 && Random::range(0, 2) == 0) floor -= 10;
    const ItemParame item = items_.LVUPITEM_GetItemFromFloorLevel(floor, false);
    if (!IsOKItem_BoxLV1(allowStatusUp, item.itemID, item.lv)) return std::nullopt;
    return item.itemID;
}

std::optional<int> GoldChestDraw::GetItemParameAndCheckOKItem_BoxLV2(int floor, int attempt, bool hasStatusUp) const {
    const auto item = GetItemParameAndCheckOKItem_BoxLV1(floor, !hasStatusUp || attempt > kAttemptsWithOneStatusItem);
    if (!item) return std::nullopt;
    if (attempt <= kAttemptsForOwnedItems && ItemFuncExtends::getItemLV(*item) == 0) return std::nullopt;
    if (attempt < kFirstAttemptForAnyItem && !IsOKItem_BoxLV2(*item)) return std::nullopt;
    return item;
}

bool GoldChestDraw::IsOKItem_BoxLV1(bool allowStatusUp, int itemID, int level) const {
    const ItemData_DO& item = row(itemID);
    switch (item.BoxGold1) {
        case Table_item_GetOP::kNeverOffered: return false;
        // A BoxGold1_GetLV of 0 means no limit on the level.
        case Table_item_GetOP::kOfferedUpToLevel: return item.BoxGold1_GetLV == 0 || level <= item.BoxGold1_GetLV;
        case Table_item_GetOP::kStatusItem: return allowStatusUp;
        default: return true;
    }
}

bool GoldChestDraw::IsOKItem_BoxLV2(int itemID) const {
    return row(itemID).BoxGold2_Min >= 0;
}

bool GoldChestDraw::SutetaUPItem(int itemID) const {
    return row(itemID).BoxGold1 == Table_item_GetOP::kStatusItem;
}

bool GoldChestDraw::Tool_ItemMaxCheck(int itemID, int levels) const {
    const int maximum = row(itemID).max;
    return maximum != 0 && ItemFuncExtends::getItemLV(itemID) >= maximum - levels;
}

int GoldChestDraw::GetItemTimes(int itemID) const {
    // From attempt 400 on, and through the ranking, items without a level range get in; they give
    // one level.
    if (!IsOKItem_BoxLV2(itemID)) return 1;
    const ItemData_DO& item = row(itemID);
    const int levels = std::max(static_cast<int>(Random::range(item.BoxGold2_Min, item.BoxGold2_Max)), 1);
    // A draw that comes too near the maximum falls to one level instead of being trimmed: at level
    // 46 of 50, a draw of 3 stands and 4 becomes 1.
    return Tool_ItemMaxCheck(itemID, levels) ? 1 : levels;
}

const ItemData_DO& GoldChestDraw::row(int itemID) const {
    return items_.itemDataMana->GetItemData_DO(itemID);
}
