/*
 * Checks how QuestSave moves quests from the old keys into the records, and what it accepts when
 * it reads goals back. A quest's goals are stored as four parallel lists, joined by position, so a
 * damaged list affects the goals as a whole. Each test works on a temporary store of its own.
 */
#include "play/quests/quest_save.h"

#include <gmock/gmock.h>

#include <climits>

#include "save/records/data_v_iro7.h"
#include "save/vault/vault_sousa.h"
#include "support/temp_store.h"

using testing::ElementsAre;

namespace {

class QuestSaves : public testing::Test {
protected:
    // Lays out a quest in the old form: the slots and four lists, whose equal positions make the
    // goals {20, 1, 0, 0} and {40, 0, 2, 250}.
    void putOldQuest() {
        store.put("kuesutoOn", oldSlots);
        store.put("kuriaLine", std::vector{20, 40});
        store.put("housyuKurisutaru", std::vector{1, 0});
        store.put("housyuRedTkarabakoTimes", std::vector{0, 2});
        store.put("housyuRedTkarabakoFloor", std::vector{0, 250});
    }

    TempStore store;
    const std::vector<double> oldSlots{7, 3, 180, 1, 1000, 1100, 600, 40, 2, -1, -1, -1};
};

TEST_F(QuestSaves, AnOldRunningQuestMovesIntoTheRecords) {
    putOldQuest();
    QuestSave::migrate();

    EXPECT_EQ(store.get<std::vector<double>>("viroD7?tag=kuesutoOn"), oldSlots);
    EXPECT_THAT(QuestSave::loadGoals(), ElementsAre(QuestGoal{20, 1, 0, 0}, QuestGoal{40, 0, 2, 250}));
    EXPECT_FALSE(VaultSousa::FileCheck("kuesutoOn"));
    EXPECT_FALSE(VaultSousa::FileCheck("housyuKurisutaru"));
}

TEST_F(QuestSaves, TheOldKeysStayWhenTheDiskIsFull) {
    putOldQuest();
    // Only now, since the old keys themselves had to be written first. They must outlast a move
    // that could not be stored, or the quest would be lost.
    store->setDiskFull(true);
    QuestSave::migrate();

    EXPECT_TRUE(VaultSousa::FileCheck("kuesutoOn"));
    EXPECT_TRUE(VaultSousa::FileCheck("kuriaLine"));
}

TEST_F(QuestSaves, TheOldestSavesKeepTheirTotalsAndMissingOnesAreZero) {
    store.put("kuestGetCrystal", 9);
    store.put("kuesutoBestFloorSum2", 210);
    QuestSave::migrate();

    // The two old totals land in the first and third slot. Slots without an old value become 0,
    // apart from the last four, which are -1.
    EXPECT_THAT(DataVIro7::inst().keO12, ElementsAre(9, 0, 210, 0, 0, 0, 0, 0, -1, -1, -1, -1));
    EXPECT_EQ(QuestSave::count(QuestSave::kVeteranQuests), 0);
    EXPECT_FALSE(VaultSousa::FileCheck("kuesutoBestFloorSum2"));
}

TEST_F(QuestSaves, GoalsWithAListMissingOrCutAreNone) {
    const QuestGoals goals{{20, 1, 0, 0}, {40, 0, 2, 250}};
    // One list is empty and the other is one entry short. In both cases no goals are returned at
    // all, not even the first, whose data is complete.
    for (const std::vector<int>& crystals : {std::vector<int>{}, std::vector{1}}) {
        // Saved afresh in each round, because the round before has overwritten one of the lists.
        QuestSave::saveGoals(goals);
        ASSERT_EQ(QuestSave::loadGoals(), goals);
        store.put("viroD98?tag=housyuKurisutaru", crystals);
        EXPECT_TRUE(QuestSave::loadGoals().empty());
    }
}

TEST_F(QuestSaves, GoalsPayNoMoreThanPlayCouldStoreWhateverTheFileHolds) {
    // A quest's chests are drawn all at once, so a huge count once ran out of memory.
    QuestSave::saveGoals({{INT_MAX, INT_MAX, INT_MAX, INT_MIN}, {40, -5, 2, 250}});

    // The huge floor comes down to 2505 and both counts to 100, while the negative values rise to
    // 0. Values within the limits, such as 2 chests for floor 250, pass unchanged.
    EXPECT_THAT(QuestSave::loadGoals(), ElementsAre(QuestGoal{2505, 100, 100, 0}, QuestGoal{40, 0, 2, 250}));
}

}  // namespace
