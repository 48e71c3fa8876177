#pragma once

#include <array>

#include "platform/scene/node.h"
#include "screens/login_bonus/daily_rewards.h"

namespace platform {
class Label;
}
class LoguinBonusPlusDayPanalOne;

/// The calendar of the plus bonus. A streak is the running index of a day, from 0.
class LoguinBonusPlusWindow : public platform::Component {
public:
    static constexpr int kColumns = 5;
    static constexpr platform::Vec2 kPitch{135, 145};

    // Set by the scene.
    platform::Prefab<LoguinBonusPlusDayPanalOne> panelOneP;  ///< Builds a panel in the first day's place.
    platform::Node* panelParent = nullptr;
    platform::Label* titleText = nullptr;
    platform::Label* setumeiText = nullptr;
    platform::Label* updateTimeText = nullptr;

    /// Today's, once the window has opened.
    LoguinBonusPlusDayPanalOne* currentPanel = nullptr;

    void Open(int previousStreak, int streak, int itemLevel);

    /// Explains the levels of the book.
    static void BUTTON_Setume();
    void BUTTON_Close();

private:
    void Init(int lv, int p);
    void SetDay(int p);
    void restPanels(int daysCovered);
    /// Takes the covers off the days of a broken streak, back to the first day.
    void rewind(int lostStreak);

    std::array<LoguinBonusPlusDayPanalOne*, DailyRewards::kCycleDays> panelOneA{};
    platform::Color baseBackUIImageColor;
    bool isInit = false;
};
