#pragma once

#include <optional>
#include <span>

#include "platform/scene/component.h"
#include "play/quests/quest_goal.h"
#include "save/save_data_v_iro_mana.h"

namespace platform {
struct Sprite;
}
class KuestWindow;
class MainGame;
class TakarabakoBounsButton;

/// Quests: a new dungeon may begin with some minutes in which every goal floor reached earns crystals or red chests.
/// They run by the device's clock, also while the game is closed.
class KuesutoMana : public platform::Component, public SaveMigration {
public:
    /// The numbers are stored in saves.
    enum class Running { None = 0, Normal = 1, Veteran = 2 };

    // Set by the scene.
    MainGame* mainC = nullptr;
    KuestWindow* kuestWindowC = nullptr;
    TakarabakoBounsButton* kuesutoButtonIcoImage = nullptr;
    const platform::Sprite* sr1 = nullptr;  ///< The button's icon in a normal quest,
    const platform::Sprite* sr2 = nullptr;  ///< and in a veteran one.

    /// A quest has been decided on and waits for the player, and so does the rest of the game.
    bool kuestuStartMati = false;
    /// The quest is a veteran one, with richer chests.
    bool isRekisenKuesutoON = false;
    Running kuesutoOn = Running::None;

    // Over all quests.
    int kuesutoBestFloorSum = 0;  ///< The best floor.
    int kuestGetCrystal = 0;      ///< Crystals earned.
    int kueStartTimes = 0;        ///< Quests started.
    int rekisenTimes = 0;         ///< Veteran quests started.

    void dataLoad_dataRefactoring() override;
    /// Puts the running quest's progress into record 7, which the caller writes.
    void saveAllSaveFunc() const;

    /// Decides, just before a reset, whether the new dungeon begins with a quest.
    bool kuesutoStartHantei();
    /// Announces that quest. The window's button starts it.
    void OpenStartKuesutoWindow();
    void startKuesut();

    void BUTTON_OpenKuestWindow();
    void ForceCloseKuestWindow();
    /// Replays the reset's animation with its decision, under full logging only.
    void BUTTON_Debug_StartKuest();

private:
    void onStart() override;
    void onFrame() override;

    [[nodiscard]] float itemShare(int itemID) const;
    [[nodiscard]] bool drawVeteran() const;

    /// Shows the running quest, new or resumed.
    void LoadReKuesuto();
    /// A clock that has been turned back takes the start back with it, and so gains no time.
    void checkClock();
    void checkFloor();
    [[nodiscard]] double secondsLeft() const;
    [[nodiscard]] std::span<const QuestGoal> reachedGoals() const;
    [[nodiscard]] QuestRewards getHousyuTimes() const;

    void endKuesto();
    void queueChests() const;
    static void openEndWindow(QuestRewards rewards);

    /// Puts the whole state into record 7, and asks for a write.
    void saveKeO12() const;

    float eefi = 0;  ///< Seconds towards the next check.
    int kuestMaxTime = 0;
    // Unix seconds by the device's clock: the start, and the last check.
    double kuestStartTime = 0;
    double kuesutoChTime = 0;
    int kuesutoBestFloor = 0;

    QuestGoals goals_;
    /// The last goal reached, or -1.
    int getFloorListID = -1;
    /// The one for which the window was last filled.
    std::optional<int> tempGetFloorListID;
};
