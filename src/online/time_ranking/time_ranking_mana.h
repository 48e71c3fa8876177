#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "online/time_ranking/time_ranking_housyu_mana.h"
#include "platform/scene/component.h"

namespace platform {
class Fields;
class Label;
}  // namespace platform
class TimeRankingNetworkMana;
class TimeRankingResultMana;
class TimeRankingWindow_housyu;
class TimeRankingWindow_select;

/// The timed battle: one counted ten-minute run of a new dungeon per UTC day, its entry and its saved state.
class TimeRankingMana : public platform::Component {
public:
    /// The record file of the battle's tags.
    static constexpr int kFileID = 98;
    static constexpr int kLeagueC = 0;
    static constexpr int kLeagueA = 2;

    // Set by the scene.
    TimeRankingNetworkMana* timeRankingNetworkMana = nullptr;
    TimeRankingResultMana* timeRankingResultMana = nullptr;
    platform::Label* timeDisplayText = nullptr;
    TimeRankingWindow_housyu* housyuWindow = nullptr;
    TimeRankingWindow_select* selectWindow = nullptr;

    TimeRankingHousyuMana timeRankingHousyuMana;
    static constexpr std::array<std::string_view, 3> leagueStr{"C", "B", "A"};

    // Saved in file 98. Day ids are UTC day numbers.
    /// The best floor sent for the day whose result is still open.
    int todayBestFloor = 0;
    /// The server's day of the last run that started.
    int startBattleDayID = 0;
    /// The start day of the last run whose floor was sent.
    int lastEndBattleDayID = 0;
    /// The server's day on which the last result was applied.
    int resDayID = 0;
    /// The first day on which the last run's result may be fetched.
    int resOkDayID = 0;
    int myLeague = kLeagueC;
    /// The best percentile of the ten-minute battle, 0 before any; and its floor.
    int best10Rank = 0;
    int best10Floor = 0;
    /// The game's version number at the last run's start.
    int rankingStartVar = 0;
    /// `lastEndBattleDayID` of the last applied result.
    int getResultLastEndBattleDayID = 0;
    /// 1 once a video has unlocked one more run today.
    int nextMovieComp = 0;

    /// A run is counting. Never saved: a run does not survive a restart.
    bool timeRankingON = false;
    /// Seconds of play in this run, and its length.
    float playTime = 0;
    float playTimeMax = 600;
    /// 0 the ten-minute battle, 1 the twenty-minute one, which is not offered.
    int type = 0;

    /// Offers the battle; `windowCloseFunc` runs once the flow ends, whichever way, unless it stops at a failure.
    void openRankingWindow_newDungeon(std::function<void()> windowCloseFunc);
    /// Starts a run of `type`; the server's day decides what it counts for.
    void timeRankingStartPlay(int type);
    [[nodiscard]] bool getPlayNowTimeRanking() const { return timeRankingON; }

    /// Opens the reward window and refreshes it from the server.
    void BUTTON_housyuWindow();
    /// Joins by way of a new dungeon, whose start offers the battle: a run counts only from a dungeon's first floor.
    void BUTTON_selectWindow();

    [[nodiscard]] static std::string_view GetLeagueStr(int league) { return leagueStr.at(league); }
    /// "B League".
    [[nodiscard]] std::string getLeaguStr() const;

    /// Whether the battle takes entries at network time `time`: not from 23:30 to 00:05 UTC, both excluded.
    [[nodiscard]] static bool isEntryOpen(double time);
    /// Whether the result of the last sent run may be fetched on server day `dayID`.
    [[nodiscard]] bool isResOK(int dayID) const;

    void save() const;
    /// Ends the entry flow: runs its callback, if any, and hides the select window.
    void closeSelect();
    /// The battle's failure notice: 0 for no network, 1 for anything else the server or the game lacks.
    void openMaintenanceWindow(int type);

    /// Where the video that unlocks another run ends.
    void movieClosed(bool rewarded);

private:
    void onStart() override;
    void onFrame() override;

    /// Also clamps what an older or damaged save holds.
    void load();
    /// Ends the entry flow without a run.
    void notStart();
    void movieStart();
    void openRankingWindow_moveiEnd();
    void receiveOpenRankingWindow_newDungeon(int mode, double time);
    void receiveStartPlay(const platform::Fields* reply);
    void endTimeRanking();
    void mukouTimeRanking();
    void showTimer(bool shown);

    /// The whole seconds that the timer shows.
    int parentTimeDisuplayTextNum = -1;
    std::function<void()> windowCloseFunc;
};
