/*
 * Works out the coins for the time away and pays them at once or later. kidouBounus_skillTimeCheck
 * asks GetTIME for the time, and settleAbsence takes the answer: with network time the bonus goes
 * straight to the idle-coin window, without it the bonus is kept in DataVIro81 as pending. A
 * pending bonus is paid by a later check that gets network time or by the button, and both ways
 * pass through takePendingBonus, which empties the record.
 */
#include <algorithm>
#include <utility>

#include "foundation/util/vkr_time.h"
#include "play/economy/main_parame_mana.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/left_top_button_ui_mana.h"
#include "screens/hud/main_game_ui.h"
#include "screens/main_windows/window_ui_mana.h"
#include "serverlink/time/get_time.h"

namespace {

using Saved = DataVIro81Wrapper;

constexpr double kSecondsPerHour = 3600;
// In hours.
constexpr double kShortestAbsence = 0.033;
constexpr double kFullRateAbsence = 10;  ///< Beyond this, time counts half.
constexpr double kMostCounted = 16;

/// A run that is no higher than this has only just begun, and inherits no pending bonus.
constexpr int kFreshRunFloor = 5;

// The smallest of three lines wins. 6 hours count in full, 14 count as (14 + 10) / 2 = 12, and
// from 22 hours on the result stays at 16.
double countedHours(double hoursAway) {
    return std::min({hoursAway, (hoursAway + kFullRateAbsence) / 2, kMostCounted});
}

// A reference into the record itself, so assigning to it changes the record at once, but storing
// that takes a SAVE.
BigDoubleVKR& pendingBonus() {
    return DataVIro81::inst().kidouBonusCoin;
}

/// Keeps the larger of the two, never their sum.
void raisePendingBonus(const BigDoubleVKR& coins) {
    if (pendingBonus() >= coins) return;
    pendingBonus() = coins;
    // takePendingBonus pays nothing while the clock reads earlier than this stamp.
    Saved::setGEI_NotSave(GeiSlot::kLaunchBonusTime, VKRTime::getNowTime());
    DataVIro81::inst().SAVE();
}

}  // namespace

void MainGame::kidouBounus_skillTimeCheck() {
    // Until the answer comes, a full save must not stamp over the time away.
    mainParaMana->parentTimeUpdateOK = false;
    mainGameUIC->leftTopButtonUIMana->HoutiKidouBonus_OFF();
    GetTIME::inst->StartFunc({this, &MainGame::settleAbsence});
}

// Runs when GetTIME answers. An absence of up to 0.033 hours, just under two minutes, earns
// nothing and leaves a pending bonus where it is.
void MainGame::settleAbsence(int mode, double netTime) {
    const bool online = mode == GetTIME::kSucceeded;
    const double hoursAway = mainParaMana->getParentTimeSa(online ? netTime : 0) / kSecondsPerHour;
    BigDoubleVKR earned;
    if (hoursAway > kShortestAbsence) {
        const BigDoubleVKR coins = launchBonusFor(hoursAway);
        if (online) {
            // The pending bonus is taken out of the record even when the new one is larger. Only
            // the larger is paid, and the other is gone.
            earned = std::max(coins, takePendingBonus());
        } else {
            raisePendingBonus(coins);
        }
    }
    // An offer that still shows stands, unless there is more to add to it.
    if (earned > 0 || !windowUIMana->isHoutiCoinWindowOpen()) offerIdleCoins(earned);
    updateLaunchBonusButton();
}

// The steps apply in the order written. For 2 hours away the time factor is (2 + 0.08) * 6 =
// 12.48, and an IdleCoins value of 50 multiplies by 1.5. The ten coins per floor come last, so no
// factor touches them.
BigDoubleVKR MainGame::launchBonusFor(double hoursAway) const {
    const int floor = Saved::bestFloor();
    return enemyFloorMana->getCoin(floor, 0, false, false, false)
        .kakeru(0.99)
        .plu(parameMane->omomitukiSumLV() + 1)
        .kakeru((countedHours(hoursAway) + 0.08) * 6)
        .kakeru(1 + 0.01f * kakeraParaMana->getPara(ItemId::IdleCoins))
        .plu(floor * 10);
}

BigDoubleVKR MainGame::takePendingBonus() const {
    const bool clockTurnedBack = VKRTime::getNowTime() < Saved::getGEI(GeiSlot::kLaunchBonusTime);
    if (pendingBonus() <= 0 || clockTurnedBack || mainParaMana->isBattleCounting()) return {};

    // The record is emptied and saved before the coins are handed over, so a game that closes in
    // between cannot pay the same bonus twice.
    const BigDoubleVKR coins = std::exchange(pendingBonus(), {});
    DataVIro81::inst().SAVE();
    return coins;
}

void MainGame::updateLaunchBonusButton() const {
    LeftTopButtonUIMana& buttons = *mainGameUIC->leftTopButtonUIMana;
    if (pendingBonus() > 0 && !mainParaMana->isBattleCounting() && GetTIME::inst->IsOKLastTime()) {
        buttons.HoutiKidouBonus_ON();
    } else {
        buttons.HoutiKidouBonus_OFF();
    }
}

void MainGame::KidouBounsFromButton() {
    GetTIME::inst->StartFunc({this, &MainGame::claimPendingBonus});
}

// The amount was fixed when the bonus was kept, so the time in the answer is not needed. Without
// network time the bonus stays pending for another try.
void MainGame::claimPendingBonus(int mode, double /*netTime*/) {
    if (mode != GetTIME::kSucceeded) {
        windowUIMana->notNetWarning(true);
    } else if (const BigDoubleVKR coins = takePendingBonus(); coins > 0) {
        offerIdleCoins(coins);
    }
    updateLaunchBonusButton();
}

// Takes the coins by value, so the sum is made in a copy and the caller's amount does not change.
void MainGame::offerIdleCoins(BigDoubleVKR coins) const {
    coins.plu(DataVIro7::inst().idleCoinExp);
    if (coins > 0) windowUIMana->houtiCoinKakutokuWindow(coins);
}

void MainGame::kidouBounusSetFloor(int floor) {
    if (floor <= kFreshRunFloor) dropPendingBonus();
}

void MainGame::dropPendingBonus() {
    pendingBonus() = {};
    mainGameUIC->leftTopButtonUIMana->HoutiKidouBonus_OFF();
}
