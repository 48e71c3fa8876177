#pragma once

#include <cstddef>

#include "play/quests/quest_goal.h"

/// Where quests are kept: their numbers in record 7, and the goals in a file of their own.
struct QuestSave {
    /// The slots of `DataVIro7::keO12`. The numbers are part of the save format.
    enum Slot : std::size_t {
        kCrystalsEarned = 0,
        kQuestsStarted = 1,
        kBestFloorEver = 2,
        kRunning = 3,
        kStartTime = 4,
        kCheckTime = 5,
        kLength = 6,
        kBestFloor = 7,
        kVeteranQuests = 8,
    };

    /// Moves the plain keys of older saves in. A key goes only once its value has been written anew.
    static void migrate();

    [[nodiscard]] static double& slot(Slot slot);
    /// A slot as a count: 0 when it is not set.
    [[nodiscard]] static int count(Slot slot);
    /// Has record 7 written within a moment, even if a later write is pending.
    static void writeSoon();

    /// None unless all four of their lists can be read.
    [[nodiscard]] static QuestGoals loadGoals();
    static void saveGoals(const QuestGoals& goals);
};
