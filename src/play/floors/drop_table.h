#pragma once

#include <vector>

/// What the placement of a run's red chests depends on.
struct DropLuck {
    int resets = 0;
    float chanceFactor = 1;   ///< Raises the odds of the tenth floors.
    int attackItemLevel = 0;  ///< A strong player more often finds nothing below floor 100.
    bool ownsQuestItem = false;
    int bestDropFloor = -1;  ///< The highest floor whose drops were collected in any run.
};

/// Draws how many red chests the boss of each floor carries in a new run.
[[nodiscard]] std::vector<int> drawDropTable(const DropLuck& luck);
