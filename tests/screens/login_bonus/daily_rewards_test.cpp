/*
 * Checks the daily reward rules as plain functions of counts, levels and cycles, with no game
 * running.
 */
#include "screens/login_bonus/daily_rewards.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DailyRewards, TheOrdinaryBonusPeaksOnTheSecondDayAndOnRoundCounts) {
    std::vector<int> amounts;
    for (int received = 0; received <= 11; ++received) amounts.push_back(DailyRewards::ordinary(received));
    // The argument is the number of bonuses already received, so the second day is index 1. Counts
    // of 5 and 15 give 10, counts of 10 and 30 give 15, and zero does not pass for a round count.
    EXPECT_EQ(amounts, (std::vector{8, 10, 8, 8, 8, 10, 8, 8, 8, 8, 15, 8}));
    EXPECT_EQ(DailyRewards::ordinary(15), 10);
    EXPECT_EQ(DailyRewards::ordinary(30), 15);
}

TEST(DailyRewards, TheCalendarGrowsWithTheBookAndWithTheCyclesUpToItsCaps) {
    struct Case {
        int day, level, cycles;
        DailyRewards rewards;
    };
    // Amounts left out of a row keep their defaults. The two rows for day 9 at level 3 differ only
    // in cycles, 1 and 10, and so show what the cycles add; those with 999 show the caps.
    for (const Case& c : std::vector<Case>{{0, 1, 0, {8}},
                                           {8, 2, 9, {14}},
                                           {4, 2, 50, {14, 3}},
                                           {9, 3, 1, {15, 5}},
                                           {9, 3, 10, {17, 6}},
                                           {9, 1, 999, {17, 7}},
                                           {12, 2, 0, {18}},
                                           {14, 3, 1, {21, 0, 3}},
                                           {14, 1, 999, {25, 0, 1}},
                                           {0, 4, 0, {10}}}) {
        EXPECT_EQ(DailyRewards::ofCalendar(c.day, c.level, c.cycles), c.rewards) << c.day << ' ' << c.level;
    }
}

TEST(DailyRewards, OnlyTheThirdLevelKeepsAStreakOverAMissedDay) {
    EXPECT_EQ(DailyRewards::nextStreak(7, true, 1), 8);
    EXPECT_EQ(DailyRewards::nextStreak(7, false, 2), 0);
    EXPECT_EQ(DailyRewards::nextStreak(7, false, 3), 8);
    // At level 3 the streak goes up by one even after a gap, so -1, the state before any day,
    // becomes 0.
    EXPECT_EQ(DailyRewards::nextStreak(-1, false, 3), 0);
}

}  // namespace
