#pragma once

#include "ads/offers/blue_box_time_mana.h"
#include "foundation/numbers/big_double_vkr.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "play/skills/player_skill_mana.h"
#include "serverlink/time/app_run_delta_time_mana.h"

class Effect;
class EnemyFloorManager;
class EnemyGraMane;
class GameCamera;
class HeroGraMane;
class KakeraParameMane;
class KuesutoMana;
class KumoTakarabako;
class MainGameUI;
class MainParameMana;
class MyManager;
class ParameMane;
class TopFloorLogo;
class WindowUIMana;

/// The hub through which the managers reach each other. It starts play, turns taps into heroes and owns the full save.
class MainGame : public platform::Component {
public:
    static inline MainGame* inst = nullptr;
    ~MainGame() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene.
    MyManager* myMana = nullptr;
    EnemyFloorManager* enemyFloorMana = nullptr;
    WindowUIMana* windowUIMana = nullptr;
    ParameMane* parameMane = nullptr;
    KakeraParameMane* kakeraParaMana = nullptr;
    HeroGraMane* heroGraMane = nullptr;
    EnemyGraMane* enemyGraMane = nullptr;
    MainParameMana* mainParaMana = nullptr;
    KuesutoMana* kuestMana = nullptr;
    GameCamera* gameCameraC = nullptr;
    Effect* effectC = nullptr;
    MainGameUI* mainGameUIC = nullptr;
    TopFloorLogo* topFloorLogo = nullptr;
    KumoTakarabako* kumoTakarabakoC = nullptr;
    platform::Node* mainUIRT = nullptr;

    AppRunDeltaTimeMana _AppRunDeltaTimeMana;
    PlayerSkillMana _PlayerSkillMana;
    BlueBoxTimeMana _KumoTakarabakoTimeMana;

    /// Play has started. Never cleared.
    bool gameStartOn = false;
    /// A save for an app event is running, and the managers keep still.
    bool pouse = false;
    /// A tap on the play field is still being held.
    bool mouseDown = false;
    /// Seconds until a full save is allowed again. It runs on below zero.
    float allSaveTimer = 4;

    void awakeInit() { inst = this; }

    /// The first step of every frame of play.
    void UPD();
    void updateItem();
    void gameReset();

    /// Writes the whole running game, unless it did so a moment ago or the player has been away for long.
    void allSave();
    /// Only when the last full save is some ten seconds old.
    void allSaveFromMenuCloseFunc();
    /// The save for an app event.
    void onPause();

    /// Claims the launch bonus that was kept while there was no network time.
    void KidouBounsFromButton();
    /// A best floor of 5 or less loses that bonus.
    void kidouBounusSetFloor(int floor);

private:
    void onStart() override;
    void onPause(bool paused) override;
    void onFocus(bool focused) override;
    void onQuit() override;
    void onDisable() override { onPause(); }
    void onDestroy() override { onPause(); }

    void gameStart();
    void saveWhileUntouched(float frameTime);
    void readFieldTap();
    void summonAt(platform::Vec2 worldPoint);

    // The launch bonus: coins for the time away.
    void kidouBounus_skillTimeCheck();
    void settleAbsence(int mode, double netTime);
    void claimPendingBonus(int mode, double netTime);
    [[nodiscard]] BigDoubleVKR launchBonusFor(double hoursAway) const;
    /// Hands over the pending bonus, or nothing while it may not be paid.
    [[nodiscard]] BigDoubleVKR takePendingBonus() const;
    void dropPendingBonus();
    /// Opens the idle-coin window with `coins` and what an earlier one left uncollected, if there is anything.
    void offerIdleCoins(BigDoubleVKR coins) const;
    void updateLaunchBonusButton() const;

    float gameStartTime = 0;     ///< Seconds counted towards the start of play.
    float notTouchTime = 0;      ///< Seconds since the last press.
    float notTouchSaveTime = 0;  ///< Seconds towards the next periodic save.
    /// Further heroes that each tap summons.
    int item26HeroDouziSyoukan = 0;
};
