/*
 * Checks the rankings from the parsing of server data up to the coin bonus they give. The server
 * answers with histograms of value:count pairs; GetMyRank() turns one into the player's share,
 * topPercentOf() into the percentage shown, and the value kept in a sin50 slot raises the coins
 * earned. The fixture starts a player with known records, opens the window and compares screen,
 * save and server database. The last test covers the floor times that feed such a ranking.
 */
#include <gmock/gmock.h>

#include "online/floor_times/floor_time_rank_mana.h"
#include "online/rankings/ranking_server_mana.h"
#include "online/rankings/ranking_window.h"
#include "play/floors/enemy_floor_manager.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/records/data_v_iro_iranai.h"
#include "standins/server/database.h"
#include "support/running_game.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using Histogram = RankingServerMana::Histogram;
using Slots = DataVIro81Wrapper;

// Both are positions in the sin50 list of the save, used with GetSin50() and on the saved list
// alike.
constexpr int kTopFloorSlot = Slots::Sin::RankingVal[0];
constexpr int kFastest100Slot = Slots::Sin::RankingVal[1];

TEST(RankingHistograms, SkipMalformedPiecesAndFloorsAboveTheTower) {
    Histogram histogram;
    // The two entries for 100 add up to 3 + 1 = 4. Pieces with a missing or unreadable number or a
    // negative count are dropped one by one, and the limit itself, 2252, still counts while 2253
    // does not.
    RankingServerMana::readHistogram("[[100:3,200:5,abc,7:x,:4,9:-2,2252:1,2253:6,100:1]]", histogram, 2252);
    EXPECT_THAT(histogram, ElementsAre(Pair(100, 4), Pair(200, 5), Pair(2252, 1)));

    Histogram times;
    RankingServerMana::readHistogram("[5000:2,2147483647:2147483647,7:2147483647]", times, std::nullopt);
    // A second reading adds to the histogram instead of replacing it. The count for 7 is at the
    // top of the int range already, so adding 9 must leave it there and not overflow.
    RankingServerMana::readHistogram("[7:9]", times, std::nullopt);
    EXPECT_THAT(times, ElementsAre(Pair(7, 2147483647), Pair(5000, 2), Pair(2147483647, 2147483647)));
}

TEST(RankingShares, CountThePlayerAndTheirTies) {
    // -1 stands for no data, as distinct from the share of 0 that an empty field gives.
    EXPECT_EQ(RankingWindow::GetMyRank(nullptr, 5), -1);
    const Histogram empty;
    // An empty top-floor field puts the player last, and an empty time field first.
    EXPECT_EQ(RankingWindow::topPercentOf(1 - RankingWindow::GetMyRank(&empty, 300)), 100);
    EXPECT_EQ(RankingWindow::topPercentOf(RankingWindow::GetMyRank(&empty, 300)), 0);

    const Histogram field{{100, 1}, {300, 2}, {400, 1}};
    // The share is the others at or below the value, divided by the others plus the player. For
    // 300 that is (1 + 2) / (4 + 1), ties included; for 299 just the one at 100 counts, giving 1 /
    // 5.
    EXPECT_FLOAT_EQ(RankingWindow::GetMyRank(&field, 300), 3.0f / 5);
    EXPECT_FLOAT_EQ(RankingWindow::GetMyRank(&field, 299), 1.0f / 5);

    // Above all 999 others the single-precision share rounds down to 0.099 %.
    const Histogram others{{10, 999}};
    // 1 - 0.999 in single precision is slightly below 0.001, about 0.0999987 %. Formatting that
    // would print 0.100, so the 0.099 expected next shows that topPercentOf() itself cuts to three
    // decimals.
    const float ahead = RankingWindow::topPercentOf(1 - RankingWindow::GetMyRank(&others, 10));
    EXPECT_EQ(fmt::format("{:.3f}", ahead), "0.099");
    EXPECT_NEAR(100 - ahead, 99.901, 1e-6);
    EXPECT_EQ(RankingWindow::bonusOf(-1), 0);
    EXPECT_EQ(RankingWindow::bonusOf(99.901), 0.99901);
}

class Rankings : public RunningGame {
protected:
    /// A player whose best run reached floor 650, and floor 100 after 1234 s.
    void startVeteran() {
        // The records are put before start() so that the game loads them. FloorTime has one entry,
        // for floor 100; the missing second one is why floor 500 has no record later on.
        run("put viroD81?tag=activeData int 2\n"
            "put viroD81?tag=gei double[] [-1,31,-1,-1,0,0,650,-1,-1,-1,-1,-1,-1,-1,-1,0,0,0,1,0,-1,-1,-1,-1,-1,-1,-1,"
            "-1,-1,-1,-1,-1]\n"
            "put irana/viroD284?tag=FloorTime int[] [1234]");
        start();
    }
    void open() { run("tap \"options\"\n wait 0.5\n tap \"rankings\"\n wait 0.3"); }
    void close() { run("tap \"close rankings\"\n wait 0.3"); }

    /// The seconds that the server keeps for a milestone of any player; empty for none.
    std::vector<std::int64_t> uploaded(int milestone) {
        std::vector<std::int64_t> seconds;
        // Reads the server's database itself, so an upload counts once it has been stored and not
        // when it was sent.
        for (const auto& row : standins::Database(folder.path() / "server/server.sqlite")
                                   .run("SELECT seconds FROM floor_times WHERE milestone = ?", {milestone})) {
            seconds.push_back(row[0].integer());
        }
        return seconds;
    }

    void reach(int floor, double seconds) {
        // The play time has to be set first, because UPDBestFloor() takes no time of its own.
        Slots::setPlayTime(seconds);
        FloorTimeRankMana::UPDBestFloor(floor);
        run("wait 0.5");
    }
};

TEST_F(Rankings, OpenAtTheTwoHundredthFloor) {
    start();
    open();
    run("expect \"You must have reached floor 200.\"\n expect-no \"Coin bonus\"\n back\n wait 0.3");
    EXPECT_FALSE(find<RankingWindow>().node().active());
}

TEST_F(Rankings, EachPlaceBecomesALastingCoinBonus) {
    startVeteran();
    // Coins are compared as a ratio before and after, which leaves the bonus factor and makes the
    // base amount irrelevant.
    const auto coinsOfFloor1 = [this] {
        return find<EnemyFloorManager>().getCoin(0, 0, false, true, false).getDouble();
    };
    const double coinsBefore = coinsOfFloor1();
    open();
    run("expect \"???%\"\n wait 2.4\n expect-no \"???%\"\n expect \"Top floor 650\"");
    const double topFloorValue = Slots::GetSin50(kTopFloorSlot);
    EXPECT_GT(topFloorValue, 0);
    EXPECT_LT(topFloorValue, 100);

    run("tap \"ranking tab 1\"\n wait 2.4\n expect \"Floor 100 - 1234s\"");
    const double fastValue = Slots::GetSin50(kFastest100Slot);
    EXPECT_GT(fastValue, 0);
    // Places of 40 and 60 would make a total of 1 and a factor of 1.01. With values below 100, one
    // ranking adds less than 1 % to the coins.
    const double total = (topFloorValue + fastValue) / 100;
    EXPECT_DOUBLE_EQ(EnemyFloorManager::GetRankingBonusCoin(), 1 + 0.01 * total);
    EXPECT_NEAR(coinsOfFloor1() / coinsBefore, 1 + 0.01 * total, 1e-12);
    EXPECT_TRUE(game.shows(fmt::format("{:.2f}%", total)));

    // No record for floor 500: the ranking shown stays.
    run("tap \"ranking tab 2\"\n wait 0.3\n expect \"No record yet\"\n back\n wait 0.3\n expect \"1234s\"");

    close();
    const auto saved = run("get viroD81?tag=sin50")["value"];
    EXPECT_EQ(saved.items()[kTopFloorSlot], topFloorValue);
    EXPECT_EQ(saved.items()[kFastest100Slot], fastValue);
}

TEST_F(Rankings, AnswerFromMemoryOnceFetchedAndFromTheServerAfterAFailure) {
    startVeteran();
    run("net off");
    open();
    run("wait 2.4\n expect \"Error\"\n back\n wait 0.3");
    // A failed fetch must leave the slot at -1, or an error would turn into a lasting bonus or
    // penalty.
    EXPECT_EQ(Slots::GetSin50(kTopFloorSlot), -1);
    close();

    run("net on");
    open();
    run("wait 2.4\n expect-no \"???%\"");
    const double value = Slots::GetSin50(kTopFloorSlot);
    close();

    // A second showing needs no network, and comes sooner.
    run("net off");
    open();
    run("wait 1.2\n expect-no \"???%\"\n expect-no \"Error\"");
    EXPECT_EQ(Slots::GetSin50(kTopFloorSlot), value);
    close();
    // The game goes on without the network.
    run("back\n wait 0.5\n tap 270 480\n wait 0.5");
    EXPECT_GE(run("stats")["units"].int32().value_or(0), 1);
}

TEST_F(Rankings, FloorTimesKeepTheFastestRunAndGoToTheServer) {
    start();
    run("wait 12");  // for the MID
    reach(100, 250.9);
    // 250.9 s is cut to 250, not rounded up. The list holds one entry per milestone, floor 100
    // first and floor 500 next, and grows when a later one is reached.
    EXPECT_THAT(DataVIroIranai::Inst().FloorTime, ElementsAre(250));
    EXPECT_THAT(uploaded(100), ElementsAre(250));

    // Neither a slower run nor floor 101, which is no milestone, may touch the record.
    reach(100, 300);
    reach(101, 50);
    reach(100, 4);  // Too short to be a record, and no reason to lose one.
    EXPECT_THAT(DataVIroIranai::Inst().FloorTime, ElementsAre(250));

    // Within a minute of the last upload, a record waits for the next one.
    reach(500, 9000);
    EXPECT_THAT(DataVIroIranai::Inst().FloorTime, ElementsAre(250, 9000));
    // A 0 and not an empty list: the earlier upload stored a row for floor 500 before there was a
    // time for it.
    EXPECT_THAT(uploaded(500), ElementsAre(0));
    run("wait 60");
    // This upload carries the 9000 s that had been waiting as well as its own record.
    reach(100, 200);
    EXPECT_THAT(uploaded(100), ElementsAre(200));
    EXPECT_THAT(uploaded(500), ElementsAre(9000));
    EXPECT_EQ(run("get irana/viroD284?tag=FloorTime")["value"], platform::Json::parse("[200,9000]").value());
}

}  // namespace
