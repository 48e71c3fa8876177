/*
 * Feeds chosen replies to the timed battle's network code and checks which of them change its
 * state. The game starts against the usual test server; then the address is switched to a loopback
 * server that gives whatever answer was set last. Tests send a rank request or a floor, wait for
 * the reply to be handled, and look at the battle's day fields, the messages and the curtain that
 * covers the screen during loading.
 */
#include <gmock/gmock.h>

#include "online/time_ranking/time_ranking_mana.h"
#include "online/time_ranking/time_ranking_network_mana.h"
#include "platform/host/settings.h"
#include "platform/scene/node.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/framework/load_back_canvas.h"
#include "support/loopback_server.h"
#include "support/running_game.h"

namespace {

constexpr int kToday = 20833;

/// The battle against a game server that answers as each test says, once play has begun.
class BattleReplies : public RunningGame {
protected:
    BattleReplies() {
        run("put viroD81?tag=pto15 double[] [-1,472934859061631,100001,-1,754,40210,9,1,-1,1800000000,209,-1,-1,70]");
        start();
        // The order matters: play has begun before the address changes, so the start is served
        // normally. The old address is kept because the destructor has to give it back for later
        // tests.
        localServer_ = platform::Settings::text("servers.game");
        platform::Settings::set("servers.game", server.url());
        TimeRankingMana& mana = battle();
        // A battle finished yesterday with its result available today, which makes a result due.
        mana.startBattleDayID = mana.lastEndBattleDayID = kToday - 1;
        mana.resOkDayID = kToday;
    }

    ~BattleReplies() override { platform::Settings::set("servers.game", localServer_); }

    TimeRankingMana& battle() { return find<TimeRankingMana>(); }
    TimeRankingNetworkMana& network() { return find<TimeRankingNetworkMana>(); }

    /// Asks for yesterday's rank, which the server answers with `body`.
    void askRank(const std::string& body) {
        server.answerWith(LoopbackServer::reply(body));
        // The curtain is raised by hand before the request, so finding it down afterwards proves
        // that handling the reply took it away.
        LoadBackCanvas::inst->Open();
        network().getRank_LastDayID_startWWW();
        run("wait 4");
    }

    static bool curtainUp() { return LoadBackCanvas::inst->node().active(); }

    LoopbackServer server{LoopbackServer::reply("")};

private:
    std::string localServer_;  ///< What the setting named before the test, given back after it.
};

TEST_F(BattleReplies, ARankThatCannotBeRankedIsNoDataAndTheResultStaysDue) {
    // One thing is wrong in each body: the deletion mark, a score that is missing, zero or
    // negative, no players, a rank that is no number or zero, and no time. Applying such a reply
    // would use up the day's result, so resDayID has to stay 0 and the result due.
    for (const char* body :
         {"DataDelete=1&GetScore=50&GetSum=100&GetRank=5&time=1800000000", "GetSum=100&GetRank=5&time=1800000000",
          "GetScore=0&GetSum=100&GetRank=5&time=1800000000", "GetScore=-3&GetSum=100&GetRank=5&time=1800000000",
          "GetScore=50&GetSum=0&GetRank=5&time=1800000000", "GetScore=50&GetSum=100&GetRank=five&time=1800000000",
          "GetScore=50&GetSum=100&GetRank=0&time=1800000000", "GetScore=50&GetSum=100&GetRank=5"}) {
        askRank(body);
        EXPECT_FALSE(curtainUp()) << body;
        EXPECT_TRUE(battle().isResOK(kToday)) << body;
        EXPECT_EQ(battle().resDayID, 0) << body;
    }
    // Rank 5 of 100 is 5 %, enough to go up from C to B. The time gives the day: 1800000000 /
    // 86400 is 20833 and a fraction, the same as kToday.
    askRank("GetScore=50&GetSum=100&GetRank=5&time=1800000000");
    EXPECT_EQ(battle().resDayID, kToday);
    EXPECT_EQ(battle().myLeague, 1);
    run("expect \"C → B\"");
}

TEST_F(BattleReplies, AFailedRankRequestTellsOfTheNetworkOrTheServer) {
    // An empty reply means that the server was reached but had nothing to say, which gets another
    // message than no connection at all.
    askRank("");
    run("expect \"not available\"\n tap \"Close\"");
    server.goDown();
    network().getRank_LastDayID_startWWW();
    run("wait 1\n expect \"Error 510\"");
    EXPECT_FALSE(curtainUp());
}

TEST_F(BattleReplies, ASentFloorThatCannotBeRankedIsIgnored) {
    battle().lastEndBattleDayID = 0;  // No result is due, which would take the floor.
    for (const char* body : {"GetSum=100&GetRank=5&time=1800000000", "sendFloor=0&GetSum=100&GetRank=5&time=1800000000",
                             "sendFloor=90&GetSum=0&GetRank=5&time=1800000000", "sendFloor=90&GetSum=100&GetRank=5"}) {
        server.answerWith(LoopbackServer::reply(body));
        network().sendFloor_startWWW(90);
        run("wait 4");
        // -1 means that no floor has been acknowledged, so after a reply that was ignored the
        // floor still counts as unsent.
        EXPECT_EQ(network().sendZumiFloor, -1) << body;
        EXPECT_EQ(network().sumPlayer, -1) << body;
    }
    server.answerWith(LoopbackServer::reply("sendFloor=90&GetSum=100&GetRank=5&time=1800000000"));
    network().sendFloor_startWWW(90);
    run("wait 4");
    EXPECT_EQ(network().sendZumiFloor, 90);
    // With the floor acknowledged, nothing is left to send.
    EXPECT_FALSE(network().sendTimeingNetField());
}

TEST_F(BattleReplies, TheRewardWindowAsksForTodaysRankAtMostEveryThreeMinutes) {
    TimeRankingMana& mana = battle();
    // The battle is today's and its result comes tomorrow, so the rank fetched here is
    // provisional.
    mana.startBattleDayID = mana.lastEndBattleDayID = kToday;
    mana.resOkDayID = kToday + 1;
    server.answerWith(LoopbackServer::reply("GetScore=50&GetSum=100&GetRank=5&time=1800000000"));
    // Requests are counted by path, since the game may ask this server for other things too.
    const auto ranks = [this] {
        return std::ranges::count(server.requests(), std::string("/quenvale/var161/TiRaGetZyuni.php"),
                                  &httplib::Request::path);
    };
    run("tap \"battle\"\n wait 6\n expect \"5%\"\n tap \"close rewards\"");
    EXPECT_EQ(ranks(), 1);
    // Opened again some 106 s after the first time, the window shows the 5 % it already has. The
    // third opening comes at about 192 s, past the three minutes, and asks again.
    run("wait 100\n tap \"battle\"\n wait 6\n expect \"5%\"\n tap \"close rewards\"");
    EXPECT_EQ(ranks(), 1);
    run("wait 80\n tap \"battle\"\n wait 6\n tap \"close rewards\"");
    EXPECT_EQ(ranks(), 2);
    // Seeing a provisional rank must not count as having received the result.
    EXPECT_EQ(mana.resDayID, 0);
}

}  // namespace
