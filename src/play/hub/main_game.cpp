#include "play/hub/main_game.h"

#include <algorithm>
#include <cmath>

#include "foundation/debug/debug_mana.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "play/hub/main_tuch_check.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81.h"
#include "serverlink/backend/backend_game_mana.h"
#include "serverlink/backend/backend_mana.h"
#include "serverlink/time/get_time.h"

using platform::Input;
using platform::Vec2;

namespace {

// In seconds.
constexpr float kStartDelay = 0.2f;
constexpr float kNoSaveAfterStart = 5;
constexpr float kSaveCooldown = 1.8f;
constexpr float kMenuCloseSaveAge = 10;
constexpr float kUntouchedSavePeriod = 60;
/// Once the game has been left alone for this long, the last save's time is kept for the launch bonus to count from.
constexpr float kUntouchedSaveLimit = 1320;

constexpr float kFieldHalfWidth = 170;
constexpr int kMostHeroesPerTap = 7;

}  // namespace

void MainGame::UPD() {
    const float frameTime = platform::Clock::frameTime();
    allSaveTimer -= frameTime;
    if (!gameStartOn) {
        gameStartTime += frameTime;
        if (gameStartTime > kStartDelay) gameStart();
        return;
    }

    // TODO: _PlayerSkillMana.UPD().
    saveWhileUntouched(frameTime);
    readFieldTap();
    // TODO: _KumoTakarabakoTimeMana.UPD(frameTime) (BlueBoxTimeMana).
}

void MainGame::updateItem() {
    const float extraHeroes = kakeraParaMana->GetDataFromIID(ItemId::HeroesPerTap).getParaP1();
    item26HeroDouziSyoukan = extraHeroes < kMostHeroesPerTap + 1 ? static_cast<int>(extraHeroes) : 0;
}

void MainGame::gameReset() {
    // TODO: append "i" to MainParameMana's reset trace.
    DataVIro81::inst().kidouBonusCoin = {};
    // TODO: hide the launch-bonus button (LeftTopButtonUIMana).
    allSaveTimer = -1;
    // TODO: append "i" to MainParameMana's reset trace.
}

void MainGame::allSave() {
    // TODO: append "k" to MainParameMana's reset trace.
    if (notTouchTime >= kUntouchedSaveLimit || allSaveTimer > 0) {
        // TODO: append "123k" to MainParameMana's reset trace.
        return;
    }

    // TODO: myMana->saveFromAllSaveFunc() (MyManager).
    // TODO: append "1" to MainParameMana's reset trace.
    // TODO: gameCameraC->saveAllSaveFunc() (GameCamera).
    // TODO: kuestMana->saveAllSaveFunc() (KuesutoMana).
    _AppRunDeltaTimeMana.SaveFromAllSave();
    // TODO: if MainParameMana::parentTimeUpdateOK, the last-save time = GetTIME::GetMaxNowTime_NetOrDvice, in memory.

    // TODO: append "2" to MainParameMana's reset trace.
    DataVIro7::inst().SAVE();
    // TODO: append "3" to MainParameMana's reset trace.
    DataVIro81::inst().SAVE();
    allSaveTimer = kSaveCooldown;
    // TODO: append "k" to MainParameMana's reset trace.
}

void MainGame::allSaveFromMenuCloseFunc() {
    if (allSaveTimer < -kMenuCloseSaveAge) allSave();
}

void MainGame::onPause() {
    pouse = true;
    allSave();
    pouse = false;
}

void MainGame::onStart() {
    allSaveTimer = kNoSaveAfterStart;
    // TODO: _PlayerSkillMana.NexoStart(*this).
    // TODO: give _KumoTakarabakoTimeMana (BlueBoxTimeMana) its kumoTakarabakoC.
}

void MainGame::onPause(bool paused) {
    if (paused) {
        onPause();
        if (GetTIME::inst) GetTIME::inst->GetAppPause();
    } else {
        pouse = false;
        // TODO: the launch-bonus check, kidouBounusSetFloor.
    }
}

void MainGame::onFocus(bool focused) {
    if (!focused) onPause();
    pouse = false;
}

void MainGame::onQuit() {
    pouse = true;
    allSave();
}

void MainGame::gameStart() {
    kakeraParaMana->gameStart();
    // TODO: enemyFloorMana->gameStart() (EnemyFloorManager).
    // TODO: myMana->startDelay = 0.26 s (MyManager).
    _AppRunDeltaTimeMana.GameStartInit();
    // TODO: _PlayerSkillMana.GameStartInit().
    // TODO: windowUIMana->gameStart() (WindowUIMana).
    gameStartOn = true;
    // TODO: mainGameUIC->gameStart2() (MainGameUI).
    // TODO: _KumoTakarabakoTimeMana.SetSettingTime(1) (BlueBoxTimeMana).
    // TODO: the launch-bonus check, kidouBounusSetFloor.
    allSaveTimer = kNoSaveAfterStart;
    if (BackendMana::inst) BackendMana::inst->SetData(BackendGameMana::DataEventID::TitleStart);
}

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
    if (input.primary.released) mouseDown = false;

    const bool onField = input.primary.pressed && !MainTuchCheck::IsBottomMenuAndList(input.pointer) &&
                         MainTuchCheck::inst->IsGameTouch() && !MainTuchCheck::IsSkillButtonTouch(input.pointer);
    if (!onField) return;

    mouseDown = true;
    const Vec2 point = platform::Camera::main()->screenToWorld(input.pointer);
    summonAt(point);
    // TODO: _KumoTakarabakoTimeMana.MainGameTap(point) (BlueBoxTimeMana).
}

void MainGame::summonAt(Vec2 worldPoint) {
    if (DebugMana::isOn(&DebugMana::isDebugDisabledSyutugen)) return;
    if (std::abs(worldPoint.x) >= kFieldHalfWidth || worldPoint.y <= 0) return;

    const int heroes = std::clamp(1 + item26HeroDouziSyoukan, 1, kMostHeroesPerTap);
    for (int hero = 0; hero < heroes; ++hero) {
        // TODO: myMana->makeMy at worldPoint, with no stored HP or attack and with its summon sound (MyManager).
    }
}
