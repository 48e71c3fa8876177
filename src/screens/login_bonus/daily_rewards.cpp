/*
 * Holds the payment rules of the daily bonuses as plain functions of their arguments: the ordinary
 * amount follows from a count, the calendar's from day, book level and finished calendars. The
 * streak that picks the calendar day is worked out here too, but stored by the caller.
 */
#include "screens/login_bonus/daily_rewards.h"

#include <algorithm>
#include <array>

#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"

namespace {

constexpr int kBookLevels = 3;

}  // namespace

int DailyRewards::ordinary(int received) {
    if (received <= 0) return 8;
    // Tens are tested before fives, which they also satisfy: 10 earlier bonuses give 15, while 5
    // give 10.
    if (received % 10 == 0) return 15;
    return received == 1 || received % 5 == 0 ? 10 : 8;
}

DailyRewards DailyRewards::ofCalendar(int day, int bookLevel, int cycles) {
    // Levels outside the table use its nearest column, so level 0 pays like level 1.
    const auto byLevel = [column = std::clamp(bookLevel, 1, kBookLevels) - 1](std::array<int, kBookLevels> amounts) {
        return amounts[column];
    };
    const int raised = byLevel({12, 14, 15});
    switch (day) {
        case 3:
        case 8: return {.crystals = raised};
        case 4: return {.crystals = raised, .redChests = byLevel({1, 3, 5})};
        case 9:
            // After 12 whole calendars, level 2 gets 14 + 2 = 16 crystals and 3 + 1 = 4 red
            // chests. Both extras stop growing at 5.
            return {.crystals = raised + std::min(cycles / 5, 5),
                    .redChests = byLevel({2, 3, 5}) + std::min(cycles / 10, 5)};
        case 12: return {.crystals = byLevel({15, 18, 20})};
        case 13: return {.crystals = 20};
        case 14: return {.crystals = std::min(cycles + 20, 25), .goldChests = byLevel({1, 2, 3})};
        default: return {.crystals = byLevel({8, 9, 10})};
    }
}

int DailyRewards::nextStreak(int streak, bool consecutive, int bookLevel) {
    // The lower bound turns a negative stored streak into day 0 at the earliest.
    return consecutive || bookLevel >= kBookLevels ? std::max(streak + 1, 0) : 0;
}

std::string DailyRewards::renewalText() {
    return VKRTime::GetTimeZoneOffSetSec() == 0 ? "" : L::g("更新時間") + " " + VKRTime::getTimeZoneOffSet();
}
