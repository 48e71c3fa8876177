/*
 * Plays the whole game through scripted commands to check the coins offered after an absence. With
 * the network up, an absence ends in an offer that collect() takes; without it, the amount waits
 * in kidouBonusCoin until the launch bonus button is tapped online. An open offer is kept apart
 * from that, in idleCoinExp, and both are checked in memory and on disk. Several tests move the
 * device clock or start a timed battle to see that neither changes what is owed.
 */
#include <fmt/format.h>

#include "online/time_ranking/time_ranking_mana.h"
#include "play/hub/main_game.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/login_bonus/login_bonus_mana.h"
#include "support/running_game.h"

namespace {

constexpr double kHour = 3600;

/// A run on floor 10 without soldiers, so that the bonus is the only income.
class LaunchBonus : public RunningGame {
protected:
    static constexpr int kFloor = 10;

    // The best floor is set between the launch and the tap that begins play, so play starts with
    // floor 10 already in place.
    explicit LaunchBonus(double now = TestWorld::kStart) : RunningGame("en_US", now) {
        run("launch\n wait 0.1");
        DataVIro81Wrapper::setBestFloor(kFloor);
        run("wait 2.2\n tap 270 500\n wait 8");
    }

    /// Leaves the game for so long, and comes back until the time has been asked for, successfully or not.
    void stayAway(double seconds) { run(fmt::format("pause\n sleep {}\n resume\n wait 8", seconds)); }

    /// What the open offer pays.
    double collect() {
        // The payout is the difference in the purse, so coins from any other source would be
        // counted too; that is why the fixture has no soldiers.
        const double before = purse();
        run("tap \"Collect\"\n expect-no \"Coins earned\"");
        return purse() - before;
    }

    static double purse() { return DataVIro7::inst().coinExp.getDouble(); }
    static double pending() { return DataVIro81::inst().kidouBonusCoin.getDouble(); }
    // Asks the save and not the record in memory, so an amount that was changed but not yet
    // written shows up as a difference.
    double pendingOnDisk() { return run("get viroD81?tag=GEI20")["value"].items().front().number().value(); }
    /// What an open offer has yet to pay; small amounts are the first of the triple.
    double owedOnDisk() { return run("get viroD7?tag=idleCoinExp")["value"].items().front().number().value(); }
};

TEST_F(LaunchBonus, GrowsWithTheHoursAtHalfRateFromTenUpToSixteen) {
    run("expect-no \"Coins earned\"");
    stayAway(100);
    run("expect-no \"Coins earned\"");

    stayAway(kHour);
    // The payout is a flat ten coins per floor, here 100, plus the hourly rate times the hours
    // counted and a further 0.08. One hour therefore pays 100 + 1.08 * rate, which is solved for
    // the rate.
    const double hourlyRate = (collect() - kFloor * 10) / 1.08;
    ASSERT_GT(hourlyRate, 0);

    // Hours beyond the tenth count half, and the total stops at 16: 20 hours count 10 + 10 / 2 =
    // 15, 22 count 10 + 12 / 2 = 16, and 500 still count 16.
    for (const auto& [away, counted] : {std::pair{10, 10}, {20, 15}, {22, 16}, {500, 16}}) {
        stayAway(away * kHour);
        EXPECT_NEAR((collect() - kFloor * 10) / hourlyRate, counted + 0.08, 0.05) << away << " hours";
    }
}

TEST_F(LaunchBonus, AnOfferLeftOpenStandsThroughAShortAbsenceAndIsAddedToALongOne) {
    stayAway(kHour);
    const double oneHour = DataVIro7::inst().idleCoinExp.getDouble();
    ASSERT_GT(oneHour, 0);
    EXPECT_EQ(owedOnDisk(), oneHour);

    // 100 seconds are too short to earn anything, and they must not replace the open offer with
    // nothing either.
    stayAway(100);
    EXPECT_EQ(DataVIro7::inst().idleCoinExp.getDouble(), oneHour);
    stayAway(kHour);
    EXPECT_NEAR(collect(), 2 * oneHour, 0.01 * oneHour);
    EXPECT_EQ(owedOnDisk(), 0);
    stayAway(100);
    run("expect-no \"Coins earned\"");
}

TEST_F(LaunchBonus, WaitsForTheNetworkAndKeepsTheLargerAmount) {
    run("net off");
    stayAway(2 * kHour);
    const double twoHours = pending();
    ASSERT_GT(twoHours, 0);
    // The second absence is worth less than the first. The larger amount stays as it is; the two
    // are not added up, unlike with an offer already open.
    stayAway(kHour);
    EXPECT_EQ(pendingOnDisk(), twoHours);

    // A tap without the network ends in an error, and the failed attempt must leave the pending
    // amount in place.
    run("tap \"launch bonus\"\n wait 8\n expect \"Error 710\"\n back");
    EXPECT_EQ(pending(), twoHours);

    run("net on\n tap \"launch bonus\"\n wait 0.2");
    // The pending amount is gone from the disk as soon as the offer opens, so the same coins
    // cannot be offered a second time.
    EXPECT_EQ(pendingOnDisk(), 0);
    EXPECT_DOUBLE_EQ(collect(), twoHours);
}

TEST_F(LaunchBonus, AShortAbsenceOnlineDoesNotWipeOutALargerPendingBonus) {
    run("net off");
    stayAway(5 * kHour);
    const double fiveHours = pending();

    // These ten minutes are worth far less than the five hours still pending. The offer must carry
    // the larger, older amount to the last digit.
    run("net on\n pause\n sleep 600\n resume\n wait 0.2");
    EXPECT_EQ(pendingOnDisk(), 0);
    EXPECT_DOUBLE_EQ(collect(), fiveHours);
}

TEST_F(LaunchBonus, AFullSaveBeforeTheTimeArrivesDoesNotSwallowTheAbsence) {
    // The hour goes by without a pause and resume, unlike in stayAway, so the full save below
    // comes before the absence has been paid for.
    run("sleep 3600");
    auto& hub = find<MainGame>();
    ASSERT_LE(hub.allSaveTimer, 0);
    hub.allSave();
    run("wait 3\n expect \"Coins earned\"");
}

TEST_F(LaunchBonus, AClockSetForwardEarnsNothingOnline) {
    // The device clock jumps ten hours while hardly any real time passes. Online the bonus follows
    // the real time, so nothing is offered and nothing is left pending.
    run("pause\n skew 36000\n resume\n wait 5\n expect-no \"Coins earned\"");
    EXPECT_EQ(pending(), 0);
}

TEST_F(LaunchBonus, ABonusRaisedByAClockSetForwardStaysPendingUntilThatTime) {
    // Offline there is only the device clock to go by, so the ten hours do raise a bonus, but one
    // tied to the time that clock showed.
    run("net off\n pause\n skew 36000\n resume\n wait 8");
    const double raised = pending();
    ASSERT_GT(raised, 0);

    run("skew -36000\n net on\n tap \"launch bonus\"\n wait 3\n expect-no \"Coins earned\"");
    // A real hour earns its own, smaller bonus, while the raised one stays pending beside it.
    stayAway(kHour);
    EXPECT_LT(collect(), raised);
    EXPECT_EQ(pending(), raised);

    // With the hour before, 10.5 real hours have now passed, more than the ten the clock was set
    // forward. The raised bonus is due, and it is larger than what 9.5 hours earn.
    stayAway(9.5 * kHour);
    EXPECT_DOUBLE_EQ(collect(), raised);
}

TEST_F(LaunchBonus, WaitsUntilATimedBattleHasEnded) {
    run("net off");
    stayAway(2 * kHour);
    const double pendingCoins = pending();
    ASSERT_GT(pendingCoins, 0);

    run("net on");
    auto& battle = find<TimeRankingMana>();
    battle.timeRankingStartPlay(0);
    run("wait 1");
    ASSERT_TRUE(battle.timeRankingON);

    // An hour away in the middle of the battle brings neither an offer nor the button, and it
    // leaves the pending amount alone in memory and on disk.
    stayAway(kHour);
    run("expect-no \"Coins earned\"\n expect-no \"launch bonus\"");
    EXPECT_EQ(pending(), pendingCoins);
    EXPECT_EQ(pendingOnDisk(), pendingCoins);

    run("wait 600");
    ASSERT_FALSE(battle.timeRankingON);
    // Once the battle is over, a pause and resume brings the button back. The payout is still that
    // of the first two hours.
    run("pause\n resume\n wait 8\n tap \"launch bonus\"\n wait 3");
    EXPECT_DOUBLE_EQ(collect(), pendingCoins);
}

// Starts the clock in 2040, past January 2038, when a signed 32-bit count of seconds since 1970
// overflows.
class In2040 : public LaunchBonus {
protected:
    In2040() : LaunchBonus(TestWorld::k2040) {}
};

TEST_F(In2040, TheHoursAwayAndTheDayAreRight) {
    stayAway(kHour);
    const double oneHour = collect() - kFloor * 10;
    stayAway(2 * kHour);
    const double twoHours = collect() - kFloor * 10;
    ASSERT_GT(oneHour, 0);
    // With the flat part taken off, the payouts stand in the ratio of the hours counted, 2.08 to
    // 1.08, so the rate itself need not be known.
    EXPECT_NEAR(twoHours / oneHour, 2.08 / 1.08, 1e-3);

    find<LoginBonusMana>().LoguinBonusOpenCheckStart();
    run("wait 1.5\n expect \"Tomorrow's bonus\"\n tap \"Close\"\n wait 0.5");
    // The day is counted from 1 January 1970: 70 years of 365 days and 17 leap days make 25,567.
    EXPECT_EQ(DataVIro81Wrapper::getPto15(Pto15Slot::kLastLoginBonusDay), 25'567);  // 1 January 2040
}

}  // namespace
