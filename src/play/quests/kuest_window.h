#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/scene/node.h"
#include "play/quests/quest_goal.h"
#include "screens/framework/ext_window.h"

namespace platform {
class Image;
class Label;
struct Sprite;
}  // namespace platform
class KuestHousyuBlock;

/// Shows the running quest: the time left, the next goals, and what has been earned so far.
class KuestWindow : public ExtWindow {
public:
    static constexpr int kRowCount = 5;
    /// From one row to the next, in canvas units.
    static constexpr float kRowPitch = 92;

    // Set by the scene.
    platform::Label* winTitleText = nullptr;
    platform::Label* setumeiText = nullptr;
    platform::Label* topFloorLabelText = nullptr;
    platform::Label* LeftTimeLabelText = nullptr;
    platform::Label* rewardLabelText = nullptr;
    platform::Label* sumGetLabelText = nullptr;
    platform::Label* numFloorText = nullptr;
    platform::Label* numTimeText = nullptr;
    platform::Image* mainICO = nullptr;
    const platform::Sprite* sp1 = nullptr;     ///< The picture of a normal quest,
    const platform::Sprite* sp2 = nullptr;     ///< and of a veteran one.
    std::array<platform::Label*, 2> getNum{};  ///< The totals: crystals, then red chests.
    platform::Node* rowParent = nullptr;
    /// Builds a row in the place of the first.
    platform::Prefab<KuestHousyuBlock> kuestHousyuBlockP;

    void Open() override;
    void Close() override { WinActiveFalse(); }
    void BUTTON_Close() { Close(); }

    /// Prepares the window for a quest of `length` seconds.
    void ReInit(int length, bool veteran);
    void SetBlock(std::span<const QuestGoal> nextGoals, QuestRewards earned);
    void showProgress(int bestFloor, int secondsLeft);

private:
    void writeLabels();
    void addRows();

    std::vector<KuestHousyuBlock*> kuestHousyuBlockA;
};
