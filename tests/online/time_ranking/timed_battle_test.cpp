/*
 * Covers the timed battle from its reward tables to whole runs. A player enters once a day, plays
 * for ten minutes, and the top floor is sent to the server; the next day's percentile moves them
 * between leagues C, B and A (0 to 2) and pays a reward. Pure calculations are tested without a
 * game. The rest either set the day fields of TimeRankingMana to stage a situation or play a run,
 * then look at the fields, the save, the screen and the server's database. Many checks depend on
 * the clock, which the tests move with wait, sleep and skew.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "online/time_ranking/t_rank_tool.h"
#include "online/time_ranking/time_ranking_mana.h"
#include "online/time_ranking/time_ranking_network_mana.h"
#include "online/time_ranking/time_ranking_result_mana.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/inspect.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/battle_result/select_one_window_housyu_kakutoku_window.h"
#include "screens/framework/load_back_canvas.h"
#include "standins/server/database.h"
#include "support/running_game.h"

namespace {

using Rewards = TimeRankingHousyuMana;
using Row = Rewards::RankingHousyu;
using Saved = DataVIro81Wrapper;

/// The UTC day of TestWorld::kStart, at 08:00.
constexpr int kToday = 20833;
// The end of the starting day: 20834 * 86400 = 1800057600, which is 16 hours after the start at
// 08:00.
constexpr double kMidnight = (kToday + 1) * TRankTool::kDaySeconds;

TEST(BattleRewards, EachLeaguePaysByItsBuckets) {
    Rewards rewards;
    struct Case {
        int league, percentile;
        std::optional<Row> row;
    };
    // The limits of the buckets are inclusive: in league 2, 10 still gets the 10 % row and 11
    // falls into the 30 % one. Leagues outside 0 to 2 count as the nearest one, and percentiles
    // above 100 as 100. A negative percentile has no row at all, which differs from a row that
    // pays nothing, as for 51 in league 0.
    for (const auto& [league, percentile, row] : {
             Case{0, 1, Row{1, 4, 0}},
             {0, 2, Row{1, 3, 0}},
             {0, 30, Row{1, 1, 0}},
             {0, 51, Row{0, 0, 0}},
             {0, -1, std::nullopt},
             {1, 76, Row{2, 2, 0}},
             {2, 0, Row{9, 15, 3}},
             {2, 10, Row{5, 9, 1}},
             {2, 11, Row{3, 7, 1}},
             {2, 100, Row{3, 4, 0}},
             {2, 130, Row{3, 4, 0}},
             {7, 1, Row{9, 15, 3}},
             {-3, 1, Row{1, 4, 0}},
         }) {
        EXPECT_EQ(rewards.GetHousyu(league, percentile), row) << league << " " << percentile;
    }
    EXPECT_EQ(rewards.GetZyuniListStr(), "1%\n3%\n10%\n30%\n50%\n75%\n100%\n");
    EXPECT_EQ((Row{9, 15, 3}).GetRichStr(),
              R"(<sprite="VKREmoji" index=4>x9 - <sprite="VKREmoji" index=6>x15 - <sprite="VKREmoji" index=8>x3)");
    // Amounts of zero are left out of the text for the screen, whereas ToString() in the next line
    // prints every field, including a fourth that the three given values leave at -1.
    EXPECT_EQ((Row{0, 2, 0}).GetRichStr(), R"(<sprite="VKREmoji" index=6>x2)");
    EXPECT_EQ((Row{2, 2, 0}).ToString(), "crystal:2 redBox:2 goldBoxLV2:0 goldBoxLV3:-1");
}

TEST(BattleRewards, APercentileRunsFromOneAtBestToAHundred) {
    // The percentile is rank * 100 / players and at least 1, so 3 of 400, or 0.75 %, gives 1.
    // Whole results must come out exact: 30 and 70 are where a league changes, and being off by
    // one would move a player wrongly.
    for (const auto& [rank, players, percentile] : {std::tuple{1, 100, 1},
                                                    {50, 100, 50},
                                                    {30, 100, 30},
                                                    {70, 100, 70},
                                                    {100, 100, 100},
                                                    {1, 1, 100},
                                                    {3, 400, 1}}) {
        EXPECT_EQ(TRankTool::getZyuni(rank, players), percentile) << rank << " of " << players;
    }
    EXPECT_EQ(TRankTool::getDayID("1800000000"), kToday);
    // Exactly 25567 * 86400, and beyond the range of a signed 32-bit number, so the time must not
    // be read into one.
    EXPECT_EQ(TRankTool::getDayID("2208988800"), 25'567);
    for (const char* time : {"tomorrow", "", "-5", "1e300"}) EXPECT_EQ(TRankTool::getDayID(time), std::nullopt) << time;
}

TEST(BattleRewards, EntryClosesFromHalfPastElevenToFivePastMidnight) {
    // In seconds of the day, 84600 is 23:30:00 and 300 is 00:05:00. Both limits themselves are
    // still open.
    for (const auto& [intoDay, open] : {std::pair{84600.0, true},
                                        {84601.0, false},
                                        {86399.0, false},
                                        {0.0, false},
                                        {299.0, false},
                                        {300.0, true},
                                        {43200.0, true}}) {
        EXPECT_EQ(TimeRankingMana::isEntryOpen(kToday * TRankTool::kDaySeconds + intoDay), open) << intoDay;
    }
}

/// A player in their second dungeon, whose MID the server has issued, on floor 180 at best.
class TimedBattle : public RunningGame {
protected:
    /// `more` is put on disk before the launch too.
    explicit TimedBattle(const std::string& more = "") {
        // Has to run here: the body of a derived constructor runs after this one, when the game
        // has already loaded its save. That is why further records come in as a parameter.
        run(more);
        run(R"(put viroD81?tag=activeData int 2
            put viroD81?tag=pto15 double[] [-1,472934859061631,100001,-1,754,40210,9,1,-1,1800000000,209,-1,-1,70,-1,-1,-1,-1,-1,-1]
            put viroD81?tag=gei double[] [-1,31,-1,-1,0,0,180,-1,-1,-1,-1,-1,-1,-1,-1,0,0,0,1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]
            put viroD81?tag=bfo25 int[] [1,-1,0,0,45,0,-1,-1,99,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,31,-1,-1,-1])");
        start();
        run("wait 3");
    }

    TimeRankingMana& battle() { return find<TimeRankingMana>(); }
    TimeRankingNetworkMana& network() { return find<TimeRankingNetworkMana>(); }

    /// Yesterday's run was sent, and the last result came `daysAgo` days before today.
    void sentYesterday(int league, int daysAgo = 1) {
        // Writes the fields that a run and its sending would have left behind. The battle began
        // and ended yesterday, its result may be fetched from today on, and resDayID tells how
        // long ago the last result was.
        TimeRankingMana& mana = battle();
        mana.myLeague = league;
        mana.startBattleDayID = mana.lastEndBattleDayID = kToday - 1;
        mana.resOkDayID = kToday;
        mana.resDayID = kToday - daysAgo;
    }

    /// Applies a final result of 100 players.
    void result(int rank, int day = kToday) { find<TimeRankingResultMana>().rankUPDATE_GetResult(day, 150, 100, rank); }

    static std::string leagueText() { return SelectOneWindow_HousyuKakutokuWindow::inst->resLeagueText->text(); }

    /// Plays a run of ten minutes that reaches `floor`, and waits for the server's answer.
    void playRun(int floor) {
        // The floor is set once the run has started, then the ten minutes pass and four seconds
        // more for the reply.
        battle().timeRankingStartPlay(0);
        run("wait 1");
        Saved::setBestFloor(floor);
        run("wait 600\n wait 4");
    }

    /// The floor that the server holds for today; 0 for none.
    int serverFloor() {
        // Reads what the server has stored, which can differ from what the game believes it sent.
        const auto rows = standins::Database(folder.path() / "server/server.sqlite")
                              .run("SELECT floor FROM battle_runs WHERE day = ?", {kToday});
        return rows.empty() ? 0 : static_cast<int>(rows[0][0].integer());
    }

    static bool curtainUp() { return LoadBackCanvas::inst->node().active(); }
};

TEST_F(TimedBattle, AResultMovesTheLeagueAndPaysTheLeagueItWasPlayedIn) {
    struct Case {
        int league, daysAgo, percentile, next;
        std::string text;
        int crystals;
    };
    // With 100 players the rank is the percentile. Each day missed since the last result costs one
    // league, down to C at the lowest, and then the percentile counts: up to 30 rises, from 70
    // falls. After 4 days A has dropped to C, and 20 % lifts it to B, hence "A → C → B". The
    // reward still follows league A, where the bucket for 20 % pays 3 crystals.
    for (const auto& [league, daysAgo, percentile, next, text, crystals] : {
             Case{2, 4, 20, 1, "A → C → B", 3},
             {2, 9, 80, 0, "A → C", 3},
             {2, 2, 50, 1, "A → B", 3},
             {2, 3, 69, 0, "A → C", 3},
             {0, 1, 75, 0, "C → C", 0},
             {0, 7, 1, 1, "C → B", 1},
             {1, 1, 30, 2, "B → A", 2},
             {1, 1, 31, 1, "B → B", 2},
             {1, 1, 69, 1, "B → B", 2},
             {1, 1, 70, 0, "B → C", 2},
             {2, 1, 10, 2, "A → A", 5},
         }) {
        sentYesterday(league, daysAgo);
        // Forgets which battle was settled last. All cases use the same battle day, so from the
        // second one on the result would otherwise be ignored as already applied.
        battle().getResultLastEndBattleDayID = 0;
        const int before = Saved::crystalBfo25();
        result(percentile);
        EXPECT_EQ(battle().myLeague, next) << text;
        EXPECT_EQ(leagueText(), text);
        // Crystals pile up from case to case, so the difference is checked and not the sum.
        EXPECT_EQ(Saved::crystalBfo25() - before, crystals) << text;
        EXPECT_EQ(battle().resDayID, kToday);
        run("tap \"close result\"\n wait 0.3");
    }
}

TEST_F(TimedBattle, AResultPaysItsChestsForItsFloorAndIsAppliedOnce) {
    sentYesterday(TimeRankingMana::kLeagueA);
    battle().todayBestFloor = 150;
    const std::size_t goldChests = DataVIro73::inst().boxGoldLV2Stack.size();
    result(3);
    EXPECT_EQ(DataVIro73::inst().boxGoldLV2Stack.size(), goldChests + 2);
    // A chest is stored as one number, with its floor in the thousands; dividing by 1000 leaves
    // the 150.
    EXPECT_EQ(DataVIro73::inst().boxGoldLV2Stack.back() / 1000, 150);
    // The result closes the day: today's best floor and the acknowledged floor are cleared, so the
    // next battle starts from nothing.
    EXPECT_EQ(battle().todayBestFloor, 0);
    EXPECT_EQ(network().sendZumiFloor, -1);
    run("expect \"150\"\n expect \"3%\"\n shot result.png\n tap \"close result\"");

    const int crystals = Saved::crystalBfo25();
    // The same result once more must pay nothing. The day of the settled battle is kept in the
    // save, where the next lines find it together with the league.
    result(3);
    EXPECT_EQ(Saved::crystalBfo25(), crystals);
    EXPECT_EQ(run("get viroD98?tag=resLEBDayID")["value"], kToday - 1);
    EXPECT_EQ(run("get viroD98?tag=myLeague")["value"], TimeRankingMana::kLeagueA);
}

TEST_F(TimedBattle, AProvisionalRankOfTodayChangesNothing) {
    // The battle ended today and its result is due tomorrow, so even rank 1 may not yet move the
    // league, pay or clear the floor.
    battle().startBattleDayID = battle().lastEndBattleDayID = kToday;
    battle().resOkDayID = kToday + 1;
    battle().todayBestFloor = 120;
    const int crystals = Saved::crystalBfo25();
    result(1);
    EXPECT_EQ(battle().myLeague, TimeRankingMana::kLeagueC);
    EXPECT_EQ(battle().todayBestFloor, 120);
    EXPECT_EQ(Saved::crystalBfo25(), crystals);
    EXPECT_FALSE(SelectOneWindow_HousyuKakutokuWindow::inst->node().active());
}

TEST_F(TimedBattle, TheBestResultKeptIsTheLowestPercentile) {
    const auto dayWith = [this](int day, int rank) {
        // Makes the battle one of the day before, so that each of the three results is due on its
        // own day and is not taken for a repeat.
        battle().lastEndBattleDayID = day - 1;
        battle().resOkDayID = day;
        result(rank, day);
        run("tap \"close result\"");
    };
    // Lower is better: 80 does not replace 35, but 20 does.
    dayWith(kToday, 35);
    dayWith(kToday + 1, 80);
    EXPECT_EQ(battle().best10Rank, 35);
    dayWith(kToday + 2, 20);
    EXPECT_EQ(battle().best10Rank, 20);
    EXPECT_EQ(battle().best10Floor, 150);
}

TEST_F(TimedBattle, ARunSendsItsTopFloorOnceAndOnlyABetterOneAfterAVideo) {
    // A first run leaves its mark in three places: the server has the floor, the battle counts as
    // played today, and the result is set for tomorrow.
    playRun(140);
    EXPECT_EQ(serverFloor(), 140);
    EXPECT_EQ(battle().lastEndBattleDayID, kToday);
    EXPECT_EQ(battle().resOkDayID, kToday + 1);
    EXPECT_FALSE(battle().timeRankingON);
    EXPECT_EQ(network().sendZumiFloor, 140);
    run("expect \"Over\"");

    // A video watched to its end grants one more run. The run to floor 90 uses that up, although
    // its floor is below 140 and the server keeps the better one.
    battle().movieClosed(true);
    EXPECT_EQ(battle().nextMovieComp, 1);
    playRun(90);
    EXPECT_EQ(serverFloor(), 140);
    EXPECT_EQ(battle().nextMovieComp, 0);
    playRun(160);
    EXPECT_EQ(serverFloor(), 160);
    EXPECT_EQ(run("get viroD98?tag=todayBestFloor")["value"], 160);
}

TEST_F(TimedBattle, ARunOnANewDayIsSentThoughTheLastResultWasLost) {
    // Yesterday's floor of 150 never came back as a result.
    sentYesterday(TimeRankingMana::kLeagueC);
    // Today's 100 is lower than the 150 left over from yesterday. Were the two compared, the new
    // day's floor would never be sent.
    battle().todayBestFloor = 150;
    playRun(100);
    EXPECT_EQ(serverFloor(), 100);
    EXPECT_EQ(battle().todayBestFloor, 100);
}

TEST_F(TimedBattle, ARunGoingPastMidnightIsVoidAndSendsNothing) {
    battle().timeRankingStartPlay(0);
    run("wait 1");
    Saved::setBestFloor(130);
    // Moves the clock 57600 s ahead in the middle of the run, so that it is past midnight when the
    // game next looks. The long wait after it goes beyond the run's ten minutes, to show that
    // nothing is sent at its end either.
    run(fmt::format("skew {}\n wait 1.5", kMidnight - TestWorld::kStart));
    run("expect \"Void\"\n wait 600");
    EXPECT_EQ(serverFloor(), 0);
    EXPECT_EQ(battle().lastEndBattleDayID, 0);
}

TEST_F(TimedBattle, EntryIsRefusedNearMidnightWithTheClosedHours) {
    int resets = 0;
    // Ten minutes before midnight, or 23:50, lies within the closed hours.
    run(fmt::format("sleep {}", kMidnight - 600 - TestWorld::kStart));
    battle().openRankingWindow_newDungeon([&resets] { ++resets; });
    run("wait 3\n expect \"closed at these times\"\n expect \":30:00 - \"\n tap \"Yes\"");
    // Being refused entry does not hold up the new dungeon: the reset handed over above still
    // runs, and runs once.
    EXPECT_EQ(resets, 1);
}

TEST_F(TimedBattle, AFlowThatStopsForWantOfAVideoDropsTheResetThatWaitedOnIt) {
    // No video can be loaded in this test. Today's battle counts as played, so entering again
    // takes one.
    run("ads nofill");
    battle().lastEndBattleDayID = kToday;
    int resets = 0;
    battle().openRankingWindow_newDungeon([&resets] { ++resets; });
    run("wait 0.5\n tap \"Watch video\"\n wait 0.5\n expect \"Loading\"\n tap \"Yes\"");
    // Stops the flow with a message. The reset that was waiting on it is dropped and must not run
    // later.
    battle().openMaintenanceWindow(1);
    run("wait 0.5\n expect \"not available\"\n tap \"Close\"");
    EXPECT_EQ(resets, 0);

    // Where a video ends without its reward, the reset goes on.
    battle().openRankingWindow_newDungeon([&resets] { ++resets; });
    run("wait 0.5");
    battle().movieClosed(false);
    battle().openMaintenanceWindow(0);
    // A single call in total: the second reset went ahead, and the dropped one did not come back
    // with it.
    EXPECT_EQ(resets, 1);
}

TEST_F(TimedBattle, ClocksThatDisagreeCountAsNoNetworkTime) {
    int resets = 0;
    // Shifts a clock by 400 s without time passing. The time then cannot be relied on and the
    // player is asked to connect. The shift of -400 adds to this one and cancels it, after which
    // "Yes" tries again with success.
    run("skew 400");
    battle().openRankingWindow_newDungeon([&resets] { ++resets; });
    run("wait 3\n expect \"Please connect\"\n expect-no \"Choose your battle\"\n skew -400\n tap \"Yes\"\n wait 3");
    run("expect \"Choose your battle\"\n tap \"close entry\"\n wait 0.5");
    // Closing the entry window without joining still lets the new dungeon begin.
    EXPECT_EQ(resets, 1);
}

/// The same player, whose hero may move to a new dungeon.
class ReadyForANewDungeon : public TimedBattle {
protected:
    // These two records let the hero leave for a new dungeon. Without them the join button merely
    // explains that a move is needed, as the next test shows.
    ReadyForANewDungeon()
        : TimedBattle(R"(put viroD7?tag=heroSkillLV int[] [500,1,1,1,1,1,1,1,1,1,1,0,0]
                        put viroD7?tag=coinExp double[] [1e15,285,301])") {}
};

TEST_F(TimedBattle, TheJoinButtonSaysThatABattleStartsANewDungeon) {
    run("tap \"battle\"\n wait 3\n tap \"join battle\"\n wait 0.5\n expect \"move to a new dungeon\"");
    // Still 1, so no reset took place behind the message.
    EXPECT_EQ(Saved::resetTimes(), 1);
    EXPECT_FALSE(battle().timeRankingON);
}

TEST_F(ReadyForANewDungeon, TheLongerBattlesNoticeStandsApartFromItsBestLine) {
    // The first "Yes" agrees to the new dungeon and the second to entering the battle.
    run("tap \"battle\"\n wait 3\n tap \"join battle\"\n wait 0.5\n tap \"Yes\"\n wait 0.5\n tap \"Yes\"\n wait 3");
    const auto items = platform::inspectUi();
    // Looks the notice up by its node name, so a change of wording fails at the text check below
    // and not here.
    const auto notice = std::ranges::find(items, "not yet text", &platform::UiItem::name);
    ASSERT_NE(notice, items.end());
    EXPECT_EQ(notice->text, "Not available yet\nIt will come in an update.");
    for (const auto& item : items) {
        EXPECT_FALSE(item.name == "best" && item.rect.overlaps(notice->rect)) << item.text;
        // The space in " 20" picks out names that end in the separate word 20, as opposed to "join
        // 10" for the battle on offer.
        EXPECT_FALSE(item.name.ends_with(" 20")) << "the buttons of a battle not offered are hidden: " << item.name;
    }
}

TEST_F(ReadyForANewDungeon, TheJoinButtonLeadsThroughTheNewDungeonIntoACountedRun) {
    run("tap \"battle\"\n wait 3\n shot battle_join.png\n tap \"join battle\"\n wait 0.5");
    run("expect \"Move to a new dungeon\"\n tap \"Yes\"\n wait 0.5\n expect \"Enter the timed battle?\"\n tap \"Yes\"");
    // By now the dungeon has been changed, so the run counts from the bottom: one reset more than
    // before, and a best floor of at most 1.
    run("wait 3\n tap \"join 10\"\n wait 3");
    EXPECT_TRUE(battle().timeRankingON);
    EXPECT_EQ(Saved::resetTimes(), 2);
    EXPECT_LE(Saved::bestFloor(), 1);

    // While a run is on, the window offers no second entry.
    run("tap \"battle\"\n wait 3\n expect-no \"join battle\"");
}

using OlderSave = RunningGame;

TEST_F(OlderSave, ABestResultFromBeforeTheVersionTagIsForgottenAndTheLeagueKeptInRange) {
    // These values are put without a version tag, so the best result of 80 % is dropped to 0 along
    // with its floor. League 7 does not exist and becomes A, the highest.
    run("put viroD98?tag=best10Rank int 80\n put viroD98?tag=best10Floor int 90\n put viroD98?tag=myLeague int 7");
    start();
    const TimeRankingMana& mana = find<TimeRankingMana>();
    EXPECT_EQ(mana.best10Rank, 0);
    EXPECT_EQ(mana.best10Floor, 0);
    EXPECT_EQ(mana.myLeague, TimeRankingMana::kLeagueA);
}

}  // namespace
