/*
 * Runs the hub's part of each frame: it waits out a short delay, starts the managers, and from
 * then on advances the skills, the periodic save, the taps on the field and
 * _KumoTakarabakoTimeMana. Every full save, whether from the idle timer, a closing menu or an app
 * event, goes through allSave, which allSaveTimer gates. That timer counts down in each frame,
 * before play has started as well, and runs on below zero, so it also tells how old the last save
 * is. Nothing here calls UPD; UpdateMana does so once a frame.
 */
#include "play/hub/main_game.h"

#include <algorithm>
#include <cmath>

#include "foundation/debug/debug_mana.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "play/camera/game_camera.h"
#include "play/economy/main_parame_mana.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_tuch_check.h"
#include "play/quests/kuesuto_mana.h"
#include "play/units/my_manager.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/main_game_ui.h"
#include "screens/main_windows/window_ui_mana.h"
#include "serverlink/backend/backend_game_mana.h"
#include "serverlink/backend/backend_mana.h"
#include "serverlink/time/get_time.h"

using platform::Input;
using platform::Vec2;

namespace {

// In seconds.
constexpr float kStartDelay = 0.2f;
// Set when the scene starts and again when play starts, so a pause in the first seconds writes
// nothing.
constexpr float kNoSaveAfterStart = 5;
constexpr float kSaveCooldown = 1.8f;
// Measured on allSaveTimer below zero. The timer starts from 1.8 after a save, so a closing menu
// saves again after about 11.8 seconds.
constexpr float kMenuCloseSaveAge = 10;
constexpr float kUntouchedSavePeriod = 60;
/// Once the game has been left alone for this long, the last save's time is kept for the launch bonus to count from.
constexpr float kUntouchedSaveLimit = 1320;

constexpr float kFieldHalfWidth = 170;
constexpr int kMostHeroesPerTap = 7;

}  // namespace

// The frame that starts play returns early too, so the skills and taps get their first update one
// frame after gameStart.
void MainGame::UPD() {
    const float frameTime = platform::Clock::frameTime();
    allSaveTimer -= frameTime;
    if (!gameStartOn) {
        gameStartTime += frameTime;
        if (gameStartTime > kStartDelay) gameStart();
        return;
    }

    _PlayerSkillMana.UPD();
    saveWhileUntouched(frameTime);
    readFieldTap();
    _KumoTakarabakoTimeMana.UPD(frameTime);
}

// The fraction is cut off, so 2.9 gives 2 further heroes. A value of 8 or more counts as none, not
// as the most, and never reaches the cast.
void MainGame::updateItem() {
    const float extraHeroes = kakeraParaMana->GetDataFromIID(ItemId::HeroesPerTap).getParaP1();
    item26HeroDouziSyoukan = extraHeroes < kMostHeroesPerTap + 1 ? static_cast<int>(extraHeroes) : 0;
}

void MainGame::gameReset() {
    mainParaMana->appendResetTrace("i");
    dropPendingBonus();
    // Opens the timer's gate, so that the next full save need not wait for the cooldown.
    allSaveTimer = -1;
    mainParaMana->appendResetTrace("i");
}

// The managers hand over their state before the two records are saved; a manager moved below the
// SAVE calls would miss this save. A refused call leaves the same letters in the trace as a
// complete one, k123k, so a shorter run points to a save that broke off midway.
void MainGame::allSave() {
    mainParaMana->appendResetTrace("k");
    if (notTouchTime >= kUntouchedSaveLimit || allSaveTimer > 0) {
        mainParaMana->appendResetTrace("123k");
        return;
    }

    myMana->saveFromAllSaveFunc();
    mainParaMana->appendResetTrace("1");
    gameCameraC->saveAllSaveFunc();
    kuestMana->saveAllSaveFunc();
    _AppRunDeltaTimeMana.SaveFromAllSave();
    // The flag is down while kidouBounus_skillTimeCheck waits for the time. The rest of the save
    // still goes ahead, only without a new stamp.
    if (mainParaMana->parentTimeUpdateOK) {
        DataVIro81Wrapper::setPto15notSave(Pto15Slot::kLastFullSaveTime, GetTIME::inst->GetMaxNowTime_NetOrDvice());
    }

    mainParaMana->appendResetTrace("2");
    DataVIro7::inst().SAVE();
    mainParaMana->appendResetTrace("3");
    DataVIro81::inst().SAVE();
    allSaveTimer = kSaveCooldown;
    mainParaMana->appendResetTrace("k");
}

void MainGame::allSaveFromMenuCloseFunc() {
    if (allSaveTimer < -kMenuCloseSaveAge) allSave();
}

// Disabling, destroying and losing focus all end here, often one right after another. Once one of
// these saves has gone through, the cooldown makes the others return early.
void MainGame::onPause() {
    pouse = true;
    allSave();
    pouse = false;
}

void MainGame::onStart() {
    allSaveTimer = kNoSaveAfterStart;
    _PlayerSkillMana.NexoStart(*this);
    _KumoTakarabakoTimeMana._KumoTakarabako = kumoTakarabakoC;
}

void MainGame::onPause(bool paused) {
    if (paused) {
        onPause();
        if (GetTIME::inst) GetTIME::inst->GetAppPause();
    } else {
        pouse = false;
        if (gameStartOn) kidouBounus_skillTimeCheck();
    }
}

void MainGame::onFocus(bool focused) {
    if (!focused) onPause();
    pouse = false;
}

void MainGame::onQuit() {
    pouse = true;
    // The last chance to write: what changed since a save of a moment ago would be lost.
    if (gameStartOn) allSaveTimer = std::min(allSaveTimer, 0.0f);
    allSave();
}

void MainGame::gameStart() {
    kakeraParaMana->gameStart();
    enemyFloorMana->gameStart();
    myMana->gameStart();
    _AppRunDeltaTimeMana.GameStartInit();
    _PlayerSkillMana.GameStartInit();
    windowUIMana->gameStart();
    gameStartOn = true;
    mainGameUIC->gameStart2();
    _KumoTakarabakoTimeMana.SetSettingTime(1);
    // Comes after the managers have started, because settling the bonus asks them for item values
    // and floor coins.
    kidouBounus_skillTimeCheck();
    allSaveTimer = kNoSaveAfterStart;
    if (BackendMana::inst) BackendMana::inst->SetData(BackendGameMana::DataEventID::TitleStart);
}

// Saves about once a minute while nobody presses. After some 22 minutes (1320 / 60) allSave turns
// the calls down, until a press sets both counters back to zero.
void MainGame::saveWhileUntouched(float frameTime) {
    notTouchSaveTime += frameTime;
    if (notTouchSaveTime >= kUntouchedSavePeriod) {
        allSave();
        notTouchSaveTime = 0;
    }

    notTouchTime += frameTime;
    if (Input::state().primary.pressed) notTouchTime = notTouchSaveTime = 0;
}

void MainGame::readFieldTap() {
    const platform::InputState& input = Input::state();
    // Handled before the press, so that a release and a new press in one frame leave mouseDown
    // true.
    if (input.primary.released) mouseDown = false;

    const bool onField = input.primary.pressed && !MainTuchCheck::IsBottomMenuAndList(input.pointer) &&
                         MainTuchCheck::inst->IsGameTouch() && !MainTuchCheck::IsSkillButtonTouch(input.pointer);
    if (!onField) return;

    mouseDown = true;
    const Vec2 point = platform::Camera::main()->screenToWorld(input.pointer);
    summonAt(point);
    // Gets the tap even where summonAt turned the point down, for example beyond the edge of the
    // field.
    _KumoTakarabakoTimeMana.MainGameTap(point);
}

void MainGame::summonAt(Vec2 worldPoint) {
    if (DebugMana::isOn(&DebugMana::isDebugDisabledSyutugen)) return;
    if (std::abs(worldPoint.x) >= kFieldHalfWidth || worldPoint.y <= 0) return;

    // With 3 further heroes a tap summons 4. With 7 the sum is 8, and the clamp brings it back to
    // 7.
    const int heroes = std::clamp(1 + item26HeroDouziSyoukan, 1, kMostHeroesPerTap);
    for (int hero = 0; hero < heroes; ++hero) {
        myMana->makeMy(worldPoint);
    }
}
