/*
 * Draws many quests from QuestGoalGenerator and checks the rules that each draw must keep. A
 * generator is a plain set of parameters: the length in seconds, whether it is a veteran quest,
 * how many of those came before, and the player's records. valuesOf gathers each value a measure
 * takes over 300 draws, so a test can state both what must turn up and what must not.
 */
#include "play/quests/quest_goal_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

#include "platform/random.h"

namespace {

constexpr int kDraws = 300;

constexpr QuestGoalGenerator kShort{.length = 600};
constexpr QuestGoalGenerator kLong{.length = 660};
constexpr QuestGoalGenerator kVeteran{.length = 600, .veteran = true};

// Takes the generator by value, so the constants above stay as they are, and sets both records to
// the same floor.
QuestGoalGenerator withRecords(QuestGoalGenerator quest, int floor) {
    quest.bestFloorEver = quest.bestQuestFloor = floor;
    return quest;
}

/// Every value that `measure` takes over many quests.
std::set<int> valuesOf(const QuestGoalGenerator& quest, auto measure) {
    // The fixed seed makes each call see the same sequence of draws, so a set of results does not
    // change from run to run.
    platform::Random::seed(1);
    std::set<int> values;
    for (int draw = 0; draw < kDraws; ++draw) values.insert(static_cast<int>(measure(quest.generate())));
    return values;
}

// Goals must rise strictly in multiples of ten, each must pay something, and a chest floor is
// given exactly when there are chests.
void expectSound(const QuestGoals& goals, int mostChests) {
    ASSERT_EQ(goals.size(), 50u);
    int previous = 0;
    for (const QuestGoal& goal : goals) {
        ASSERT_GT(goal.kuriaLine, previous);
        ASSERT_EQ(goal.kuriaLine % 10, 0);
        previous = goal.kuriaLine;

        ASSERT_GT(goal.housyuCrystal + goal.housyuRedBoxTimes, 0);
        ASSERT_LE(goal.housyuCrystal, 2);
        ASSERT_LE(goal.housyuRedBoxTimes, mostChests);
        ASSERT_EQ(goal.housyuRedBoxFloor > 0, goal.housyuRedBoxTimes > 0);
        ASSERT_EQ(goal.housyuRedBoxFloor % 10, 0);
        ASSERT_LE(goal.housyuRedBoxFloor, 2060);
    }
}

TEST(QuestGoalGenerator, GoalsRiseAndEachPaysWithinItsLimits) {
    platform::Random::seed(1);
    for (const QuestGoalGenerator& quest : {kShort, kLong, kVeteran}) {
        // 2,250 lies above 2,060, the highest floor a chest may be for, so that limit is put to
        // the test as well.
        for (const int record : {-1, 150, 2250}) {
            for (int draw = 0; draw < kDraws; ++draw) {
                // A failed assertion ends only expectSound itself. This wrapper ends the test too,
                // which would otherwise go on through thousands of draws.
                ASSERT_NO_FATAL_FAILURE(expectSound(withRecords(quest, record).generate(), quest.veteran ? 5 : 2));
            }
        }
    }
}

TEST(QuestGoalGenerator, TheFirstGoalFollowsTheVariantAndThePlayersRecords) {
    const auto firstFloor = [](const QuestGoals& goals) { return goals[0].kuriaLine; };
    EXPECT_EQ(valuesOf(kShort, firstFloor), std::set{20});
    EXPECT_EQ(valuesOf(kLong, firstFloor), std::set{30});
    EXPECT_EQ(valuesOf(kVeteran, firstFloor), std::set{100});
    // Records of 1,900 give a scale of about 45: up to 20 floors more, and then 10 to 30.
    EXPECT_EQ(valuesOf(withRecords(kShort, 1900), firstFloor), (std::set{30, 40, 50, 60, 70}));
}

TEST(QuestGoalGenerator, TheFirstChestsComeAfterSingleCrystalsAndShortQuestsGetMore) {
    // `goal` is the index of the first goal with chests, and `chests` holds the counts that may be
    // found there. At 540 seconds both 1 and 2 must occur.
    struct Case {
        int length;
        std::size_t goal;
        std::set<int> chests;
    };
    for (const Case& c : {Case{480, 3, {2}}, {540, 3, {1, 2}}, {600, 3, {1}}, {660, 2, {1}}}) {
        const auto firstChests = [&c](const QuestGoals& goals) {
            for (const QuestGoal& goal : std::span(goals).first(c.goal)) {
                // Borrows the goal's own floor for the expected value, so the floor is left open
                // while the rewards must be one crystal and no chest.
                EXPECT_EQ(goal, (QuestGoal{.kuriaLine = goal.kuriaLine, .housyuCrystal = 1}));
            }
            return goals[c.goal].housyuRedBoxTimes;
        };
        EXPECT_EQ(valuesOf({.length = c.length}, firstChests), c.chests) << c.length;
    }
}

TEST(QuestGoalGenerator, OnlyTheFirstVeteranQuestIsSureOfChestsAtItsFirstFiveGoals) {
    const auto allHaveChests = [](const QuestGoals& goals) {
        // Any count but zero passes as true, and valuesOf turns the answer into 1 or 0.
        return std::ranges::all_of(std::span(goals).first(5), &QuestGoal::housyuRedBoxTimes);
    };
    // A set with only 1 means that all 300 quests had the five chests. After one earlier veteran
    // quest, both outcomes must occur.
    EXPECT_EQ(valuesOf(kVeteran, allHaveChests), std::set{1});
    EXPECT_EQ(valuesOf({.length = 600, .veteran = true, .earlierVeteranQuests = 1}, allHaveChests), (std::set{0, 1}));
}

TEST(QuestGoalGenerator, AtMostOneGoalHoldsMoreThanThreeChests) {
    const auto jackpots = [](const QuestGoals& goals) {
        return std::ranges::count_if(goals, [](const QuestGoal& goal) { return goal.housyuRedBoxTimes > 3; });
    };
    // Only a veteran quest is tested, as the others hold at most two chests a goal. Both 0 and 1
    // must turn up, and 2 must not.
    EXPECT_EQ(valuesOf(kVeteran, jackpots), (std::set{0, 1}));
}

}  // namespace
