#pragma once

#include <vector>

/// A floor to reach in a quest, and what that pays.
struct QuestGoal {
    int kuriaLine = 0;  ///< The floor.
    int housyuCrystal = 0;
    int housyuRedBoxTimes = 0;
    int housyuRedBoxFloor = 0;  ///< The floor whose item each of the red chests gives.

    bool operator==(const QuestGoal&) const = default;
};

/// By rising floor.
using QuestGoals = std::vector<QuestGoal>;

/// What some goals pay together.
struct QuestRewards {
    int crystals = 0;
    int redChests = 0;
};
