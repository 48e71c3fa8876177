/*
 * Keeps the player's coins and crystals in the saved records and pushes changes of them to the
 * display. firstInit brings the coins of older saves into record 7, and onStart repairs a purse
 * that could not be read before it is shown. After that the add and reduce methods change the
 * record first and then redraw from it. The class holds no balance of its own, so price checks,
 * totals and the display all read the records.
 */
#include "play/economy/main_parame_mana.h"

#include "foundation/audio/audio_mana.h"
#include "foundation/util/static_mana.h"
#include "foundation/util/vkr_time.h"
#include "online/reports/server_player181.h"
#include "online/time_ranking/time_ranking_mana.h"
#include "platform/time/clock.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/save2_mana.h"
#include "save/vault/vault_load.h"
#include "screens/hud/main_game_ui.h"
#include "screens/login_bonus/login_bonus_mana.h"
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/time/get_time.h"

namespace {

using Saved = DataVIro81Wrapper;

/// An old purse that cannot be read is taken over as this, and repaired once the floor rewards are known.
constexpr double kUnreadablePurse = -999999;
// An unreadable purse of -999999 stays below this limit even if up to 900,000 coins are added
// before the repair, while a purse of -500 is left as it is.
constexpr double kDamagedPurseLimit = -99999;
/// A repaired purse is worth so many kills on the best floor.
constexpr double kRepairKills = 5;

constexpr float kFirstSaveDelay = 1;

/// Moves the plain key of an older save into a field of record 7 that is still empty.
void takeOverCoins(BigDoubleVKR& field, std::string_view oldKey, double ifUnreadable = 0) {
    if (field.getDataON() || !VaultLoad::fileCheck(oldKey)) return;
    field.set(VaultVarIro::LoadDoubleIfErrorInit(0, oldKey, ifUnreadable));
    // The old key goes only after the new record has been written; if that save fails, the key
    // still holds the coins.
    if (DataVIro7::inst().SAVE()) VaultLoad::Delete(oldKey);
}

}  // namespace

MainParameMana::~MainParameMana() {
    // Clears the listener only while it is still this object, so that one registered by another
    // object is kept.
    if (AudioMana::listener == this) AudioMana::listener = nullptr;
}

void MainParameMana::firstInit() {
    DataVIro7& run = DataVIro7::inst();
    takeOverCoins(run.coinRuikeiExp, "coinRuikei");
    takeOverCoins(run.coinRuikeiSumExp, "coinRuikeiSum");
    takeOverCoins(run.coinExp, "coin", kUnreadablePurse);

    mainC->kakeraParaMana->setCrystalValue(Saved::crystalBfo25());
    // Has to follow the takeover above: coins from an older save then count as earned, and such a
    // player is not marked as a fresh install.
    if (Saved::kidouTimes() <= 1 && coinsEverEarned() < 2) Saved::setGameResetVarInt(currentVarInt);

    DataVIro81::inst().DelaySAVE(kFirstSaveDelay);
    GetMIDMana::inst->GetMID(true);
}

void MainParameMana::onStart() {
    // The purse is a reference into record 7, so the assignment repairs the record itself, and
    // showPurse below no longer sees the marker value.
    if (BigDoubleVKR& purse = DataVIro7::inst().coinExp; purse <= kDamagedPurseLimit) {
        purse = mainC->enemyFloorMana->getCoin(Saved::bestFloor(), 0, false, true, true).kakeru(kRepairKills);
    }
    showPurse();
    mainC->mainGameUIC->setCrystalValue(Saved::crystalBfo25());
}

void MainParameMana::onFrame() {
    Saved::setPlayTime(Saved::playTime() + platform::Clock::frameTime());
    if (tyutoriaruEnd) loginBonusMana->UPD();
}

void MainParameMana::addCoinP(const BigDoubleVKR& t) {
    DataVIro7& run = DataVIro7::inst();
    // Only gains enter the run's earned total; a zero or negative amount changes the purse alone.
    if (t > 0) run.coinRuikeiExp.plu(t);
    run.coinExp.plu(t);
    showPurse();
}

void MainParameMana::reduceCoinP(const BigDoubleVKR& t) {
    DataVIro7::inst().coinExp.mainasu(t);
    showPurse();
}

bool MainParameMana::coinIsUP(const BigDoubleVKR& t) const {
    return DataVIro7::inst().coinExp >= t;
}

BigDoubleVKR MainParameMana::coinsEverEarned() {
    const DataVIro7& run = DataVIro7::inst();
    // Adds onto a copy of the total, because plu changes its object and this query must leave the
    // record as it is.
    return BigDoubleVKR(run.coinRuikeiSumExp).plu(run.coinRuikeiExp);
}

void MainParameMana::showPurse() const {
    mainC->mainGameUIC->setCoin(DataVIro7::inst().coinExp);
}

void MainParameMana::addCrP(int t) {
    Saved::setCrystalBfo25(Saved::crystalBfo25() + t);
    if (t < 0) {
        // Here t is negative, so subtracting it raises the spent total: with t at -30, a balance
        // of 100 becomes 70 and useCrystal grows by 30.
        Saved::setUseCrystal(Saved::useCrystal() - t);
        ServerPlayer181::SendPlayerData_OnTimer();
    }
    mainC->mainGameUIC->setCrystalValue(Saved::crystalBfo25());
    StaticMana::inst->save2Mana->dddStartFunc();
    Saved::setNotBuyGetCrystal(Saved::notBuyGetCrystal() + t);
    DataVIro81::inst().SAVE();
}

bool MainParameMana::isCrUP(int t) const {
    return Saved::crystalBfo25() >= t;
}

int MainParameMana::getPlayTime() const {
    return static_cast<int>(Saved::playTimePlusSum());
}

bool MainParameMana::isBattleCounting() const {
    return timeRankingMana->getPlayNowTimeRanking();
}

double MainParameMana::getParentTimeSa(double netStartTime) {
    constexpr std::string_view kOldKey = "saveTime";

    // Must be read before the new time is stored below, which goes into this same slot. With 1000
    // stored and 4600 as the time now, the result is 3600, and the next call counts from 4600.
    double base = Saved::getPto15(Pto15Slot::kLastFullSaveTime);
    parentTimeUpdateOK = true;
    const bool inOldKey = base == kSlotNotSet;
    if (inOldKey) base = VaultLoad::LoadDouble(0, kOldKey);

    const double now = getTIMEC->GetMaxNowTime_NetOrDvice();
    if (Saved::setPto15Save(Pto15Slot::kLastFullSaveTime, now) && inOldKey) VaultLoad::Delete(kOldKey);

    const bool clocksDisagree = netStartTime > 0 && VKRTime::CheckRightTime(VKRTime::getNowTime(), netStartTime);
    // A base of 0 is taken as no earlier save time; without this case the whole clock value would
    // be returned as time away.
    return base == 0 || clocksDisagree ? 0 : now - base;
}
