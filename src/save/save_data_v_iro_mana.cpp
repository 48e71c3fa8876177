/*
 * Drives the records through their life in a session. Waking publishes the start-up singletons,
 * runs the migrations and then flushes what is due. Each frame waits for the item hand-over, then
 * counts down the delayed writes of the records and of the vault. Suspending goes through
 * writePending, which doesn't wait for those countdowns to be called again. A forced reset changes
 * the same record singletons in memory and leaves the writing to their countdowns.
 */
#include "save/save_data_v_iro_mana.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/audio/audio_mana.h"
#include "foundation/debug/debug_mana.h"
#include "platform/log.h"
#include "platform/time/clock.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/stats/parame_mane.h"
#include "save/out_put_data.h"
#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/records/data_v_iro_iranai.h"
#include "save/vault/vault_var_iro.h"

using platform::Log;

namespace {

using Slots = DataVIro81Wrapper;

constexpr std::size_t kQuestStateSlot = 3;
constexpr float kResetSaveDelay = 0.1f;

void dumpSaveState() {
    Log::line("以下コメント解除で全データ出力");
    Log::line("--------全データ出力:ここまでに引き継ぎに必要なデータを全部ださせる--------");
    Log::line("----------変更があった(DlaySaveTimerがある)のは全部ここまでに保存させる----------");
    Log::line("---------------------------------------OutPut1");
    OutPutData::OutPut();
    Log::line("---------------------------------------");
}

// Adds the run's coin total to the lifetime sum before clearing it; in the other order the sum
// would gain nothing. The skill list is rebuilt at its full length with the first skill at level
// 1, while lvMy keeps its length and only has its values zeroed.
void resetRun(DataVIro7& run, float startingCoins) {
    run.coinExp.set(std::floor(startingCoins));
    run.coinRuikeiSumExp.plu(run.coinRuikeiExp);
    run.coinRuikeiExp = {};
    run.idleCoinExp = {};

    run.heroSkillLV.assign(DataVIro7::kHeroLevelSlots, 0);
    run.heroSkillLV.front() = 1;
    std::ranges::fill(run.lvMy, 0);
    run.m5ob.emplace();
    run.keO12.at(kQuestStateSlot) = 0;
}

// Adds one counter to another and empties the first: 5 in `from` and 20 in `to` become 0 and 25.
// The two slots must differ, since the last step would otherwise wipe the total.
void moveCount(int from, int to) {
    Slots::setGEI_NotSave(to, Slots::getGEI(to) + Slots::getGEI(from));
    Slots::setGEI_NotSave(from, 0);
}

// Closes the finished run's figures into the lifetime ones. Each total is read and stored before
// the figure it draws on is reset, so keep every pair in this order. Nothing is armed for writing
// here; the caller does that.
void resetStatistics() {
    Slots::setPlayTimeSum(Slots::playTimePlusSum());
    Slots::setPlayTime(0);
    Slots::setPto15notSave(Pto15Slot::kResets, Slots::resetTimes() + 1.0);
    Slots::setGameResetVarInt(VerasionMana::currentVarInt);

    Slots::setBestFloorSum(Slots::bestFloorOrBestFloorSum());
    Slots::setBestFloor(1);
    Slots::setGetItemBestFloor(0);
    Slots::setNotGetItemTimes(0);

    moveCount(GeiSlot::kKills, GeiSlot::kEarlierKills);
    moveCount(GeiSlot::kEnemiesMade, GeiSlot::kEarlierEnemiesMade);
    Slots::setGEI_NotSave(GeiSlot::kOldSkillFlags, 0);
    for (const int slot : GeiSlot::kOldSkillTimes) Slots::setGEI_NotSave(slot, 0);
    DataVIro81::inst().kidouBonusCoin = {};
}

}  // namespace

std::array<SaveRecord*, 4> SaveDataVIroMana::records() {
    return {&DataVIro7::inst(), &DataVIro13::inst(), &DataVIro73::inst(), &DataVIro81::inst()};
}

// `&=` doesn't short-circuit, so a record that fails doesn't keep the later ones from being tried.
// With `&&`, one refused file would cost the others their last chance on a quit.
bool SaveDataVIroMana::writePending() {
    bool saved = true;
    for (SaveRecord* record : records()) saved &= record->FastSaveIFDelayTime();
    if (DataVIroIranai::LoadOn) saved &= DataVIroIranai::Inst().FastSaveIFDelayTime();
    saved &= VaultVarIro::SaveUnwritten();
    return saved;
}

// Without a kakeraParaMana the run starts with 0 coins. All four records are changed first and
// armed afterwards, so a record added to this reset needs its own DelaySAVE below.
void SaveDataVIroMana::kyouseiDataReset() {
    resetRun(DataVIro7::inst(), kakeraParaMana ? kakeraParaMana->getPara(ItemId::StartingCoins) : 0);
    resetStatistics();
    std::ranges::fill(DataVIro73::inst().notGetItemData, 0);
    DataVIro13::inst().enemyDropItemInfo.assign(DataVIro13::kFloors, 0);

    DataVIro7::inst().DelaySAVE(kResetSaveDelay);
    DataVIro13::inst().DelaySAVE();
    DataVIro73::inst().DelaySAVE();
    DataVIro81::inst().DelaySAVE(DataVIro81::kSaveDelay);
}

// The singletons come first because the migrations use them, and the flushes come last so that
// they follow every migration.
void SaveDataVIroMana::onWake() {
    if (firstLoad) firstLoad->publishSingletons();
    if (kuesutoMana) kuesutoMana->dataLoad_dataRefactoring();
    if (audioMana) audioMana->dataLoad_dataRefactoring();
    if (parameMana) parameMana->dataLoad_dataRefactoring();
    if (soldierSkillMana) soldierSkillMana->dataLoad_dataRefactoring();
    DataVIro13::inst().dataLoad_dataRefactoring();
    DataVIro81Wrapper::dataLoad_dataRefactoring();

    DataVIro7::inst().FastSaveIFDelayTime();
    DataVIro13::inst().FastSaveIFDelayTime();
    DataVIro81::inst().FastSave_IFDelayTime();
}

void SaveDataVIroMana::onFrame() {
    const float seconds = platform::Clock::frameTime();
    if (!itemHikitugiInit) {
        // Counts on below zero while the second initialisation is still due, so the hand-over
        // needs both the first second and that step. With no firstLoad set, it isn't started from
        // here.
        ItemFuncInitTimer -= seconds;
        if (ItemFuncInitTimer <= 0 && firstLoad && firstLoad->isSecondInitDone()) handOverItems();
    }
    for (SaveRecord* record : records()) record->UPD(seconds);
    if (DataVIroIranai::LoadOn) DataVIroIranai::Inst().UPD(seconds);
    VaultVarIro::UPD(seconds);
}

void SaveDataVIroMana::handOverItems() {
    // Runs ahead of the dump, so the dump shows the state after the hand-over, and ahead of the
    // flag that the title waits for.
    ItemFuncExtends::init();
    if (DebugMana::isOn(&DebugMana::isDebugOutPutPlayerData)) dumpSaveState();
    itemHikitugiInit = true;
}
