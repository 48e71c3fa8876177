/*
 * Plays several start-ups within one process, over a temporary store, and checks how old keys and
 * damaged arrays end up in record 81. The record and the version and id state are shared by the
 * whole process, so launch() resets them before it loads again. What passes from one launch to the
 * next in a test is therefore what reached the store.
 */
#include <gmock/gmock.h>

#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "serverlink/identity/player_id_mana.h"
#include "support/temp_store.h"
#include "support/test_world.h"

namespace {

using Slots = DataVIro81Wrapper;
using testing::ElementsAre;

struct Migration : testing::Test {
    TestWorld world;
    TempStore store;
    // The one instance of the process, which outlives the test; launch() has to reload it before a
    // test relies on its contents.
    DataVIro81& record = DataVIro81::inst();

    /// Forgets all that a new process would not know, and starts up.
    void launch() {
        Slots::dataLoad_dataRefactoringOK = false;
        Slots::verasionMana = {};
        PlayerIDMana::tPlayerID = -1;
        // Drops a delayed save that is still pending, as the end of a process would.
        record.dlaySaveTimer = -1;
        record.load();
        Slots::dataLoad_dataRefactoring();
        record.FastSave_IFDelayTime();
    }
};

TEST_F(Migration, ANewPlayerStartsFromZeroWithAnIdThatLasts) {
    launch();
    // Repeated within the same launch, this must change nothing: the start count below is still 1.
    Slots::dataLoad_dataRefactoring();
    EXPECT_EQ(Slots::kidouTimes(), 1);
    EXPECT_EQ(Slots::bestFloor(), 1);
    EXPECT_EQ(Slots::bestFloorSum(), 1);
    EXPECT_EQ(Slots::crystalBfo25(), 0);
    EXPECT_EQ(Slots::gameResetVarInt(), 150);
    EXPECT_EQ(Slots::itemLvSum(), kSlotNotSet);
    EXPECT_EQ(Slots::GetSin50(49), kSlotNotSet);
    EXPECT_EQ(store.get<int>("viroD81?tag=activeData"), 1);
    EXPECT_EQ(store.get<std::string>("viroD81?tag=versionStr"), "2.0.9");

    const double id = PlayerIDMana::GetID();
    // The digits above the lowest six are the start time in seconds less a fixed offset.
    EXPECT_EQ(std::floor(id / 1e6), TestWorld::kStart - 1'325'376'000);
    EXPECT_EQ(record.bfo25[Bfo25Slot::kSaveCheckId], PlayerIDMana::GetSaveCheckID());
    // Moves the clock, so an id made anew on the second launch would differ from the first.
    world.wait(5);
    launch();
    EXPECT_EQ(PlayerIDMana::GetID(), id);
    EXPECT_EQ(Slots::kidouTimes(), 2);
}

TEST_F(Migration, OldKeysAreDeletedOnlyOnTheLaunchAfterTheirCopyWasWritten) {
    store.put("bestFloor", 40);
    store.put("bestFloorSum", 10);
    store.put("crystal", 77);
    store.put("playTime", 12.5f);
    store.put("playerID", 123400.0);
    store.put("eneD", std::vector<double>{1, 2, 3, 4, 5});
    store.put("versionStr", std::vector<std::string>{"2.0.5", "2.0.8", "", "9.9.9"});

    // Two launches cannot write the copy, so the old keys must outlast them. The third launch
    // writes it and still keeps "crystal"; the fourth deletes it.
    store->setDiskFull(true);
    launch();
    launch();
    store->setDiskFull(false);
    launch();
    EXPECT_TRUE(store->exists("crystal"));
    launch();
    EXPECT_FALSE(store->exists("crystal") || store->exists("playerID"));
    EXPECT_TRUE(store->exists("bestFloor"));

    EXPECT_EQ(store.get<int>("viroD81?tag=activeData"), 2);
    EXPECT_EQ(Slots::bestFloor(), 40);
    // The old sum was 10, below the best floor of 40, and is raised to it.
    EXPECT_EQ(Slots::bestFloorSum(), 40);
    EXPECT_EQ(Slots::crystalBfo25(), 77);
    EXPECT_EQ(Slots::playTime(), 12.5);
    EXPECT_EQ(PlayerIDMana::GetID(), 123400);
    EXPECT_EQ(PlayerIDMana::GetSaveCheckID(), 1);
    // Only four of the five old values are carried over; the slot after them stays not set.
    EXPECT_THAT(std::span(record.gei).subspan(GeiSlot::kKills, 5), ElementsAre(1, 2, 3, 4, kSlotNotSet));
    // The list is read up to its empty entry, so "9.9.9" is dropped, and the current version is
    // added at the end.
    EXPECT_EQ(record.versionStr, "2.0.5,2.0.8,2.0.9");
    EXPECT_EQ(VerasionMana::inst->firstVarInt, 205);
}

TEST_F(Migration, AnArrayThatIsRecreatedOrPaddedLaterGetsItsStartingValues) {
    launch();
    launch();
    store->remove("viroD81?tag=pto15");
    store->remove("viroD81?tag=gei");
    // Only two entries are left: the best floor 30 and the item best floor 20. The rest is padded
    // to 25, and the missing sum takes the 30.
    store.put("viroD81?tag=bfo25", std::vector{30, 20});
    launch();

    EXPECT_EQ(record.bfo25.size(), 25u);
    EXPECT_EQ(Slots::getItemBestFloor(), 20);
    EXPECT_EQ(Slots::bestFloorSum(), 30);
    EXPECT_EQ(Slots::crystalBfo25(), 0);
    EXPECT_EQ(Slots::resetTimes(), 0);
    EXPECT_EQ(Slots::getGEI(GeiSlot::kKills), 0);
    EXPECT_EQ(Slots::gameResetVarInt(), 150);
    EXPECT_EQ(store.get<int>("viroD81?tag=activeData"), 2);
    EXPECT_EQ(store.get<std::vector<int>>("viroD81?tag=bfo25"), record.bfo25);
}

TEST_F(Migration, PlayTimeStillCountsFramesAfterAMonth) {
    launch();
    constexpr double kMonth = 30 * 86'400;
    Slots::setPlayTime(kMonth);
    // At 2'592'000 seconds neighbouring floats are 0.25 apart, so a sum kept as float would lose
    // each 1/60. In double the 600 frames add up to 10 seconds.
    for (int frame = 0; frame < 600; ++frame) Slots::setPlayTime(Slots::playTime() + 1.0f / 60);
    EXPECT_NEAR(Slots::playTime(), kMonth + 10, 1e-3);
}

TEST_F(Migration, TheVersionHistoryGrowsWheneverTheVersionChanges) {
    launch();
    const struct {
        const char *before, *after;
        int first, highest;
    } cases[] = {
        {"2.0.7,2.0.9", "2.0.7,2.0.9", 207, 209},
        {"2.0.9,2.1.0", "2.0.9,2.1.0,2.0.9", 209, 210},
        {"2.0.7,,2.1.0", "2.0.7,2.0.9", 207, 209},
        {"junk,99999999999", "junk,99999999999,2.0.9", 0, 209},
    };
    // The current version is appended whenever it is not the last entry, even if it occurs
    // earlier, as in the second case. An empty entry ends the list, which drops "2.1.0" in the
    // third. Unreadable entries stay in the text, but give 0 as first and do not count towards the
    // highest.
    for (const auto& [before, after, first, highest] : cases) {
        record.versionStr = before;
        // Saving clears the pending mark, so the check below sees only what dataSyori itself asked
        // for.
        record.SAVE();
        VerasionMana::inst->dataSyori();
        EXPECT_EQ(record.versionStr, after);
        EXPECT_EQ(record.isSavePending(), record.versionStr != before);
        EXPECT_EQ(VerasionMana::inst->firstVarInt, first);
        EXPECT_EQ(VerasionMana::inst->maxVarInt, highest);
    }
    EXPECT_EQ(VerasionMana::versionNumber(VerasionMana::currentVar), VerasionMana::currentVarInt);
}

}  // namespace
