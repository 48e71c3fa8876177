/*
 * Queues chests, opens them and grants the items they hold. Red chests wait as floor indices in
 * slots managed by ItemFuncExtends; after slots are filled or emptied, the saved count is worked
 * out again from them, and getOnGetItem relies on that count to leave early. Level-2 gold chests
 * wait as coded numbers in record 73. Granted items pass through showItem, which opens the chest
 * window.
 */
#include <algorithm>
#include <vector>

#include "platform/random.h"
#include "play/economy/main_parame_mana.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "play/units/skill_kakera_gra_man.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/left_top_button_ui_mana.h"
#include "screens/hud/main_game_ui.h"
#include "screens/main_windows/window_ui_mana.h"

using platform::Random;

namespace {

using Saved = DataVIro81Wrapper;

// The floors, numbered from 1, from which a red chest that is a gift may come.
constexpr int kLowestGiftFloor = 110;
constexpr int kHighestGiftFloor = 990;
// With a target of 500, the draw goes no higher than 450.
constexpr int kGiftFloorMargin = 50;  ///< So far below the target floor, at least.
constexpr int kBossInterval = 5;

/// A queued gold chest is its floor times this, plus a random part that tells it from its neighbours.
constexpr int kGoldChestFloorUnit = 1000;

// Turns the kBestFloorEver marker into a real floor, so it has to run before any arithmetic on the
// target.
int resolveTarget(int targetMaxFloor) {
    return targetMaxFloor == MainParameMana::kBestFloorEver ? Saved::bestFloorOrBestFloorSum() : targetMaxFloor;
}

int drawGiftFloorIndex(int targetFloor) {
    const int floor = Random::range(kLowestGiftFloor, targetFloor - kGiftFloorMargin);
    // Rounds down to a boss floor, keeps it within 110 to 990, and turns the floor number into an
    // index from 0: a draw of 437 gives 435 and then 434, and a draw of 1043 ends at 989. Both
    // limits are multiples of 5, so clamping still yields a boss floor.
    return std::clamp(floor - floor % kBossInterval, kLowestGiftFloor, kHighestGiftFloor) - 1;
}

void recountWaitingItems() {
    // Counts the slots anew instead of adding or subtracting, so the saved number cannot drift
    // away from them.
    Saved::setNotGetItemTimes(ItemFuncExtends::getNotGetItemTimes());
    DataVIro81::inst().DelaySAVE(DataVIro81::kSaveDelay);
}

}  // namespace

void MainParameMana::setNotGetItem(std::span<const int> floors, bool keepBestDropFloor) {
    for (const int floor : floors) {
        const bool stored = ItemFuncExtends::setFloor_NotGetItem(floor);
        // A floor that found no slot must not be noted as dropped.
        if (stored && !keepBestDropFloor) mainC->enemyFloorMana->setBestDropGetFloor(floor);
    }
    recountWaitingItems();
    mainC->mainGameUIC->leftTopButtonUIMana->BoxRed_ONOFFCheck();
}

void MainParameMana::setNotGetGlodItem() {
    mainC->mainGameUIC->leftTopButtonUIMana->BoxGoldLV1_ONOFFCheck();
}

std::optional<ItemParame> MainParameMana::getOnGetItem() {
    if (Saved::notGetItemTimes() <= 0) return std::nullopt;

    std::optional<ItemParame> item;
    // Fetching the floor also empties its slot, so the item has to be granted here. When no slot
    // is filled although the count said so, nothing is granted and the recount below corrects the
    // number.
    if (const int floor = ItemFuncExtends::getFloor_And_Set0_NotGetItem(); floor != ItemFuncExtends::kEmptySlot) {
        item = mainC->kakeraParaMana->LVUPITEM_GetItemFromFloorLevel(floor, true);
        showItem(*item);
    }
    recountWaitingItems();
    return item;
}

void MainParameMana::getGoldItem(int itemID, int getTimes) {
    if (const auto item = grantLevels(itemID, getTimes)) showItem(*item);
}

void MainParameMana::getItem46FromShop(int itemTimes) {
    const auto sword = grantLevels(ItemId::FireSword, itemTimes);
    if (!sword) return;
    // The slot keeps the highest fire sword level reached, so a lower level does not overwrite it.
    if (sword->lv > Saved::getPto15(Pto15Slot::kFireSwords)) Saved::setPto15Save(Pto15Slot::kFireSwords, sword->lv);
    showItem(*sword);
}

void MainParameMana::GetBoxRed_SiteiTimes(int times, int targetMaxFloor) {
    if (times <= 0) return;
    std::vector<int> floors(times);
    // The target is resolved once, when the lambda is made, so all chests of one gift are drawn
    // against the same floor.
    std::ranges::generate(floors, [target = resolveTarget(targetMaxFloor)] { return drawGiftFloorIndex(target); });
    setNotGetItem(floors, true);
    // Gifts come with crystals or a marked reward, which are written at once: a kill must not keep those alone.
    DataVIro73::inst().FastSaveIFDelayTime();
}

void MainParameMana::GetBoxGoldLV2(int targetMaxFloor) {
    DataVIro73& items = DataVIro73::inst();
    // A target of 300 gives a number from 300000 to 300999. The random part stays below the unit,
    // so dividing by 1000 gives the floor back.
    items.boxGoldLV2Stack.push_back(resolveTarget(targetMaxFloor) * kGoldChestFloorUnit +
                                    Random::range(0, kGoldChestFloorUnit - 1));
    items.SAVEFAST_boxGoldLV2Stack();
    mainC->mainGameUIC->leftTopButtonUIMana->BoxGoldLV2_ONOFFCheck();
}

std::optional<ItemParame> MainParameMana::grantLevels(int itemID, int levels) const {
    KakeraParameMane& items = *mainC->kakeraParaMana;
    // With levels at 3 the loop grants two and the return line the third. At 1 or less the loop is
    // skipped, but the last grant is still made.
    for (int level = 1; level < levels; ++level) items.LVUPITEM_GetItemFromItemID(itemID, false, true);
    return items.LVUPITEM_GetItemFromItemID(itemID, true, false);
}

void MainParameMana::showItem(const ItemParame& item) const {
    mainC->windowUIMana->onTakarabakoWindow(item, skillKakeraGraMane->item.at(item.itemID));
}
