/*
 * Follows a quest from the draw that allows it to its end and its payment, in the running game.
 * kuesutoStartHantei decides whether a quest may come, startKuesut begins it, and from then on the
 * quest watches the best floor and the time by itself. Goals are read back through QuestSave,
 * because they are drawn at random and the expected rewards depend on them. Progress lives in the
 * slots of the kuesutoOn list, which the tests read from disk to see what would survive a restart.
 */
#include "play/quests/kuesuto_mana.h"

#include <gmock/gmock.h>

#include <set>

#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/hub/main_tuch_check.h"
#include "play/quests/quest_save.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "support/running_game.h"

using Running = KuesutoMana::Running;
using Saved = DataVIro81Wrapper;

namespace {

class Quests : public RunningGame {
protected:
    /// Begins play from a save whose quest slots are `slots`.
    void startWith(const std::string& slots) {
        // The slots go under the old key of their own, which QuestSave::migrate moves into the
        // viroD7 record, where storedSlot looks for them.
        run("put kuesutoOn double[] " + slots);
        start();
    }

    static void qualify() {
        ItemFuncExtends::itemLVUP(ItemId::QuestChance);
        Saved::setBestFloor(100);
    }

    /// As after a reset, but without one.
    void beginQuest() {
        qualify();
        ASSERT_TRUE(quests().kuesutoStartHantei());
        // The best floor drops back as a reset would make it. At 100 the quest would begin with
        // its first goals already reached.
        Saved::setBestFloor(1);
        quests().startKuesut();
    }

    KuesutoMana& quests() { return find<KuesutoMana>(); }
    platform::Json storedSlot(QuestSave::Slot slot) { return run("get viroD7?tag=kuesutoOn")["value"].items()[slot]; }
};

TEST_F(Quests, NeedTheGuildsItemAndFloor100AndNoRunningQuest) {
    start();
    Saved::setBestFloor(100);
    EXPECT_FALSE(quests().kuesutoStartHantei());

    qualify();
    Saved::setBestFloor(99);
    EXPECT_FALSE(quests().kuesutoStartHantei());

    beginQuest();
    Saved::setBestFloor(100);
    // A later quest comes only by chance, so one refusal would prove little. 200 in a row show
    // that the running quest is what stops it.
    for (int draw = 0; draw < 200; ++draw) ASSERT_FALSE(quests().kuesutoStartHantei());
}

TEST_F(Quests, LaterOnesComeByChanceAndLastFrom8To13Minutes) {
    // The 1 in the second slot marks the first quest as past. Without it the draw would not be
    // left to chance.
    startWith("[0,1,0,0,0,0,0,0,0,-1,-1,-1]");
    qualify();

    std::set<double> lengths;
    int declined = 0;
    for (int started = 0; started < 200; ++started) {
        while (!quests().kuesutoStartHantei()) ++declined;
        quests().startKuesut();
        lengths.insert(QuestSave::slot(QuestSave::kLength));
        // Ends the quest without its payment, so that the next draw is not refused because one is
        // running.
        quests().kuesutoOn = Running::None;
    }
    // Whole minutes from 8 to 13, in seconds. With 200 quests drawn, each of the six lengths is
    // expected to turn up.
    EXPECT_THAT(lengths, testing::ElementsAre(480, 540, 600, 660, 720, 780));
    EXPECT_GT(declined, 0);
}

TEST_F(Quests, TheFirstFollowsAResetAndPaysForTheGoalsReached) {
    start();
    qualify();
    find<MainParameMana>().start2GameReset();
    run("wait 12\n expect \"10 minutes\"");
    // While the announcement is open, both the game and the menu ignore touches; "Start" gives the
    // game back its own.
    EXPECT_FALSE(MainTuchCheck::inst->IsGameTouch());
    EXPECT_FALSE(MainTuchCheck::inst->IsMenuTouch());

    run("tap \"Start\"");
    EXPECT_TRUE(MainTuchCheck::inst->IsGameTouch());
    // In a 600-second quest the fourth goal is the first with a chest, and the three before it pay
    // one crystal each. Reaching its floor therefore earns three crystals and one item.
    const QuestGoal firstChest = QuestSave::loadGoals().at(3);
    const int crystals = Saved::crystalBfo25();
    const int bestDropFloor = Saved::getItemBestFloor();
    Saved::setBestFloor(firstChest.kuriaLine);
    // About 596 of the 600 seconds are gone here, so the quest still runs; the next step takes it
    // to about 603.
    run("sleep 595\n wait 1");
    EXPECT_EQ(quests().kuesutoOn, Running::Normal);

    run("sleep 6\n wait 1\n expect \"The quest is over\"");
    EXPECT_EQ(Saved::crystalBfo25(), crystals + 3);
    EXPECT_EQ(ItemFuncExtends::getNotGetItemTimes(), 1);
    // The waiting item is stored one below the chest's floor: a chest for floor 250 is kept as
    // 249.
    EXPECT_EQ(DataVIro73::inst().notGetItemData.front(), firstChest.housyuRedBoxFloor - 1);
    // A chest can be for a floor the player has not reached, and it must not raise the best floor
    // that items have dropped on.
    EXPECT_EQ(Saved::getItemBestFloor(), bestDropFloor);
    EXPECT_EQ(quests().kuesutoBestFloorSum, firstChest.kuriaLine);
}

TEST_F(Quests, TheEndIsOnDiskInItsOwnFrame) {
    start();
    beginQuest();
    const QuestGoal firstChest = QuestSave::loadGoals().at(3);
    Saved::setBestFloor(firstChest.kuriaLine);
    run("wait 1\n sleep 601");
    // Steps one frame at a time and stops in the frame in which the quest ends. A longer wait
    // would give some later save the chance to write what the end itself has to write.
    for (int frame = 0; frame < 60 && quests().kuesutoOn != Running::None; ++frame) run("wait 0.016");

    EXPECT_EQ(storedSlot(QuestSave::kRunning), 0);
    EXPECT_EQ(storedSlot(QuestSave::kCrystalsEarned), 3);
    EXPECT_EQ(run("get viroD73?tag=NotGetItemFloor")["value"].items()[0], firstChest.housyuRedBoxFloor - 1);
    EXPECT_EQ(run("get viroD81?tag=bfo25")["value"].items()[Bfo25Slot::kWaitingItems], 1);
}

TEST_F(Quests, WithNoGoalReachedNothingIsPaid) {
    start();
    beginQuest();
    run("sleep 601\n wait 1\n expect \"The quest is over\"\n expect-no \"You have earned\"");
    EXPECT_EQ(quests().kuestGetCrystal, 0);
    EXPECT_EQ(ItemFuncExtends::getNotGetItemTimes(), 0);
}

TEST_F(Quests, AClockTurnedBackGainsNoTime) {
    start();
    beginQuest();
    // Real time adds up to about 594 seconds here, whatever the clock shows, so the quest still
    // runs. The next 11 seconds take it past 600.
    run("sleep 500\n wait 1\n skew -3600\n wait 1\n skew -200\n wait 1\n sleep 90\n wait 1");
    EXPECT_EQ(quests().kuesutoOn, Running::Normal);
    run("sleep 10\n wait 1");
    EXPECT_EQ(quests().kuesutoOn, Running::None);
}

TEST_F(Quests, TheBestFloorOutlastsAResetAndGoesIntoTheFullSave) {
    start();
    beginQuest();
    Saved::setBestFloor(35);
    // Gives the quest time to note floor 35 before the best floor falls to 1, as it does in a
    // reset.
    run("wait 1");
    Saved::setBestFloor(1);
    // A pause does not save right after the start of play, hence the five seconds before it.
    run("wait 5\n pause");
    EXPECT_EQ(storedSlot(QuestSave::kBestFloor), 35);
}

TEST_F(Quests, TheVeteranCountSurvivesALaunchWithoutAQuest) {
    // The ninth slot holds the count of veteran quests, and no quest is running. Beginning a new
    // one rewrites the slots and must carry the 4 along.
    startWith("[0,0,0,0,0,0,0,0,4,-1,-1,-1]");
    beginQuest();
    run("wait 0.2");
    EXPECT_EQ(storedSlot(QuestSave::kVeteranQuests), 4);
}

TEST_F(Quests, OneWithoutItsGoalsDoesNotResume) {
    // The slots describe a quest under way, but the save has no goal lists to go with them. The
    // quest is dropped without an ending or a payment.
    startWith("[0,1,0,1,0,0,600,500,0,-1,-1,-1]");
    run("wait 1\n expect-no \"The quest is over\"");
    EXPECT_EQ(quests().kuesutoOn, Running::None);
}

}  // namespace
