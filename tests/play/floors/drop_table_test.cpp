/*
 * Draws the drop table hundreds of times and checks what holds in each draw or across them
 * together. drawDropTable takes the player's progress as a DropLuck and returns a number of drops
 * for each floor, counted from 0, so index 99 is the hundredth floor. The last test turns to the
 * gold floors of EnemyFloorManager.
 */
#include "play/floors/drop_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "play/floors/enemy_floor_manager.h"

namespace {

using Floors = std::vector<int>;

// Tests that expect an exact set of arrangements need each one to turn up at least once, so a
// lower number could make them fail by chance.
constexpr int kRuns = 400;

/// Every arrangement below floor 99 that turns up.
std::set<Floors> earlyPatterns(const DropLuck& luck) {
    std::set<Floors> patterns;
    for (int run = 0; run < kRuns; ++run) {
        const auto drops = drawDropTable(luck);
        Floors stocked;
        for (int floor = 0; floor < 99; ++floor) {
            if (drops[floor] > 0) stocked.push_back(floor);
        }
        patterns.insert(stocked);
    }
    return patterns;
}

TEST(DropTable, TheEarlyFloorsFollowThePlayersExperience) {
    using Patterns = std::set<Floors>;
    EXPECT_EQ(earlyPatterns({.resets = 0}), (Patterns{{49, 69}}));
    EXPECT_EQ(earlyPatterns({.resets = 1, .attackItemLevel = 300}), (Patterns{{19, 39, 69}}));
    EXPECT_EQ(earlyPatterns({.resets = 2}), (Patterns{{39}, {49}, {69}, {39, 69}, {49, 69}, {49, 79}}));
    // At 20 resets, level 100 of the attack item is where a table with no early drop at all
    // becomes possible; at 99 it does not occur.
    EXPECT_EQ(earlyPatterns({.resets = 20, .attackItemLevel = 99}), (Patterns{{69}, {79}}));
    EXPECT_EQ(earlyPatterns({.resets = 20, .attackItemLevel = 100}), (Patterns{{}, {69}, {79}}));
}

TEST(DropTable, AHundredthFloorIsGenerousUntilItHasBeenCollected) {
    for (int run = 0; run < kRuns; ++run) {
        const auto fresh = drawDropTable({});
        ASSERT_EQ((Floors{fresh[99], fresh[149], fresh[169], fresh[199], fresh[249], fresh[299], fresh[999]}),
                  (Floors{1, 1, 1, 2, 1, 3, 4}));

        // A best drop floor of 399 marks that floor as collected, so it falls to one or two drops,
        // while 499 above it still has its four.
        const auto seasoned = drawDropTable({.bestDropFloor = 399});
        ASSERT_TRUE(seasoned[399] == 1 || seasoned[399] == 2);
        ASSERT_EQ(seasoned[499], 4);
    }
}

TEST(DropTable, NoHundredFloorsAreEmptyOrCrowded) {
    for (int run = 0; run < kRuns; ++run) {
        const auto luckless = drawDropTable({.chanceFactor = 0});
        const auto lucky = drawDropTable({.chanceFactor = 100});
        for (int top = 299; top < kFloorCount; top += 100) {
            // Each of these counts the fiftieth floor too.
            ASSERT_EQ(std::count(&luckless[top - 99], &luckless[top], 1), 3);
            ASSERT_LE(std::count(&lucky[top - 99], &lucky[top], 1), 7);
        }
    }
}

TEST(DropTable, TheNextGoldFloorIsTheFirstOneAbove) {
    EXPECT_FALSE(EnemyFloorManager::getEnemyDropGoldItem(49));
    EXPECT_EQ(EnemyFloorManager::getEnemyDropGoldItemNextFloor(99), 149);
    // The expected floor only moves forward: gold advances until it is a gold floor strictly above
    // floor. From 99, for example, it reaches 149. Starting at -1 also covers a question asked
    // from below the ground floor.
    for (int floor = -1, gold = 0; floor < 400; ++floor) {
        while (gold <= floor || !EnemyFloorManager::getEnemyDropGoldItem(gold)) ++gold;
        ASSERT_EQ(EnemyFloorManager::getEnemyDropGoldItemNextFloor(floor), gold) << floor;
    }
}

}  // namespace
