#pragma once

#include <string>

/// What the daily bonuses pay.
struct DailyRewards {
    static constexpr int kCycleDays = 15;

    int crystals = 0;
    int redChests = 0;
    int goldChests = 0;  ///< Of level 2.

    /// The crystals of the ordinary bonus that follows `received` earlier ones.
    [[nodiscard]] static int ordinary(int received);
    /// A day of the calendar, counted from 0, after `cycles` whole calendars.
    [[nodiscard]] static DailyRewards ofCalendar(int day, int bookLevel, int cycles);
    /// The calendar's running day after `streak`. Only the last level of the book forgives a day missed.
    [[nodiscard]] static int nextStreak(int streak, bool consecutive, int bookLevel);

    /// The local time at which the next bonus is due, in words; empty where that is midnight.
    [[nodiscard]] static std::string renewalText();

    bool operator==(const DailyRewards&) const = default;
};
