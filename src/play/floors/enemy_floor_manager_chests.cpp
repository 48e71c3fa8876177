/*
 * Decides which bosses carry chests, shows the chests on them and records them as collected when
 * the boss dies. Red chests come from a table drawn for a run and kept in a save record; gold ones
 * follow from the floor's number and the version of the run. Each kind has a saved best floor, and
 * only floors above it still hold chests, so collecting one also ends the claim of the floors
 * below.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "play/economy/main_parame_mana.h"
#include "play/floors/drop_table.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"

using platform::Node;
using platform::Vec2;

namespace {

using Saved = DataVIro81Wrapper;

constexpr int kFirstGoldFloor = 99;
constexpr int kGoldFloorStep = 50;
/// A run begun in this version or an earlier one has no gold chests.
constexpr int kLastVersionWithoutGold = 151;
/// Every drawn table holds a drop on one of so many floors.
constexpr int kSurelyStocked = 152;
/// How far behind the boss a single chest lies.
constexpr int kChestOffset = 26;

/// Notes in the reset's traces that the table which is about to be replaced has the wrong length.
void traceFaults(const std::vector<int>& table, MainParameMana& trace) {
    if (table.size() == kFloorCount) return;
    trace.appendResetTrace(table.empty() ? "BC" : "C");
    trace.errorCheckStr174 += fmt::format("fMT:{}eDIILen:{}", kFloorCount, table.size());
}

}  // namespace

void EnemyFloorManager::onStart() {
    // A table without a drop on its first 152 floors, an empty one included, is replaced by a
    // newly drawn one, which is saved.
    const auto lowFloors = DataVIro13::inst().enemyDropItemInfo | std::views::take(kSurelyStocked);
    if (std::ranges::none_of(lowFloors, [](int drops) { return drops > 0; })) enemyDropItemSet(true);
    mainC->pouse = false;
}

void EnemyFloorManager::enemyDropItemSet(bool save) {
    MainParameMana& trace = *mainC->mainParaMana;
    KakeraParameMane& items = *mainC->kakeraParaMana;
    DataVIro13& record = DataVIro13::inst();

    trace.appendResetTrace("ab");
    trace.errorCheckStr174 = "A";
    traceFaults(record.enemyDropItemInfo, trace);

    const DropLuck luck{
        .resets = Saved::resetTimes(),
        .chanceFactor = 1 + items.getPara(ItemId::DropChance) / 100,
        .attackItemLevel = items.GetDataFromIID(ItemId::Attack).lv,
        .ownsQuestItem = items.GetDataFromIID(ItemId::QuestChance).lv != 0,
        .bestDropFloor = static_cast<int>(Saved::getGEI(GeiSlot::kBestItemFloorEver)),
    };
    // Reset counts other than 0 and 1 are marked: 3 gives R:3E1.
    trace.errorCheckStr174 += fmt::format("R:{}{}", luck.resets, luck.resets == 0 || luck.resets == 1 ? "" : "E1");
    record.enemyDropItemInfo = drawDropTable(luck);
    trace.appendResetTrace("cdef");
    if (save) record.SAVE();
}

void EnemyFloorManager::setBestDropGetFloor(int floor) {
    // The mark only rises: a floor at or below it is ignored.
    if (floor > Saved::getGEI(GeiSlot::kBestItemFloorEver)) Saved::setGEI_NotSave(GeiSlot::kBestItemFloorEver, floor);
}

bool EnemyFloorManager::getEnemyDropGoldItem(int floor) {
    // Floors count from 0, so the gold floors are 99, 149, 199 and so on.
    return floor >= kFirstGoldFloor && (floor + 1) % kGoldFloorStep == 0;
}

int EnemyFloorManager::getEnemyDropGoldItemNextFloor(int floor) {
    if (floor < kFirstGoldFloor) return kFirstGoldFloor;
    // The result lies above `floor` even if that one has a gold chest: 120 gives 120 - 21 + 50 =
    // 149, and 149 gives 199.
    return floor - (floor + 1) % kGoldFloorStep + kGoldFloorStep;
}

int EnemyFloorManager::dropsLeftOn(int floor) {
    const std::vector<int>& drops = DataVIro13::inst().enemyDropItemInfo;
    return floor < std::ssize(drops) && drops[floor] > 0 && floor > Saved::getItemBestFloor() ? drops[floor] : 0;
}

bool EnemyFloorManager::goldChestLeftOn(int floor) {
    return getEnemyDropGoldItem(floor) && floor > Saved::getGoldItemBestSumFloor() &&
           Saved::gameResetVarInt() > kLastVersionWithoutGold;
}

void EnemyFloorManager::showCarriedChests(Node& boss, int floor, int drops, bool gold) const {
    const auto place = [&](const platform::Prefab<Node>& icon, int ahead) {
        boss.instantiate("chest", icon).setLocalPosition(Vec2{-directionOn(floor) * ahead, 0});
    };

    // The more there are, the closer they crowd.
    const int spacing = 37 - 6 * drops;
    // Positions count ahead of the boss, so negative ones lie behind it. One chest lands at -26,
    // two at -5 and -26, three at -6, -25 and -44.
    const int first = (drops - 1) * (spacing / 2) + drops - 1 - kChestOffset + (drops == 2 ? 8 : 0);
    for (int i = 0; i < drops; ++i) place(PDropItem, first - i * (drops == 2 ? 21 : spacing));
    if (gold) place(PDropGoldItem, -kChestOffset);
}

void EnemyFloorManager::collectChests(int floor) const {
    // Each kind is read before its mark moves, since a floor at its own mark has nothing left.
    const int drops = dropsLeftOn(floor);
    if (drops > 0) {
        // One entry for each chest: three drops on floor 40 pass {40, 40, 40}.
        mainC->mainParaMana->setNotGetItem(std::vector<int>(drops, floor), false);
        Saved::setGetItemBestFloor(floor);
    }

    const bool gold = goldChestLeftOn(floor);
    if (gold) {
        Saved::setGetGoldItemBestSumFloor(floor);
        mainC->mainParaMana->setNotGetGlodItem();
        const double earlier = std::max(Saved::getGEI(GeiSlot::kGoldChestsDropped), 0.0);
        Saved::setGEI_NotSave(GeiSlot::kGoldChestsDropped, earlier + 1);
    }
    if (drops > 0 || gold) DataVIro81::inst().DelaySAVE(DataVIro81::kSaveDelay);
}
