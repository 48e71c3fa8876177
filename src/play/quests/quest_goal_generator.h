#pragma once

#include "play/quests/quest_goal.h"

/// Draws a quest's goals. They lie further apart for a player who has climbed higher.
struct QuestGoalGenerator {
    static constexpr int kGoalCount = 50;
    /// Seconds from which a normal quest has the wider goals.
    static constexpr int kLongQuest = 660;

    int bestFloorEver = 0;
    int bestQuestFloor = 0;
    int length = 0;  ///< In seconds.
    bool veteran = false;
    /// The first veteran quest is always one of the generous ones.
    int earlierVeteranQuests = 0;

    [[nodiscard]] QuestGoals generate() const;
};
