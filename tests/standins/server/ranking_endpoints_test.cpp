#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <sstream>

#include "standins/server/rivals.h"
#include "standins/server/server_fixture.h"

namespace {

using RankingServer = ServerFixture;
using Histogram = std::map<int, int>;

constexpr const char* kTopFloors = "/quenvale/var206/Ranking1_Read.php";
constexpr const char* kTimes = "/quenvale/var206/Ranking2_Read.php";
constexpr const char* kFloorTimes = "/quenvale/var206/FloorTime_Write.php";
constexpr const char* kStatistics = "/quenvale/var181/PlayerData_Write.php";

/// The histogram of a reply "outstr=[k:v,k:v]".
Histogram histogramOf(const std::string& body) {
    Histogram histogram;
    const std::string prefix = "outstr=[";
    EXPECT_TRUE(body.starts_with(prefix) && body.ends_with("]")) << body;
    std::istringstream pieces(body.substr(prefix.size(), body.size() - prefix.size() - 1));
    for (std::string piece; std::getline(pieces, piece, ',');) {
        const std::size_t colon = piece.find(':');
        histogram[std::stoi(piece.substr(0, colon))] += std::stoi(piece.substr(colon + 1));
    }
    return histogram;
}

/// The share of the field at or below `value`.
double shareBelow(const Histogram& histogram, int value) {
    int below = 0;
    int all = 0;
    for (const auto& [key, players] : histogram) {
        all += players;
        if (key <= value) below += players;
    }
    return static_cast<double>(below) / all;
}

TEST_F(RankingServer, PutsATypicalRunMidTableAndABetterOneHigher) {
    const Histogram floors = histogramOf(post(kTopFloors, "ranking").body);
    EXPECT_EQ(std::accumulate(floors.begin(), floors.end(), 0, [](int sum, auto entry) { return sum + entry.second; }),
              standins::rivals().size());
    EXPECT_GT(floors.begin()->first, 0);
    EXPECT_LE(floors.rbegin()->first, 2250);
    // Twelve hours of the sensible player end near floor 700, the rankings open at floor 200, and one in six has
    // climbed past floor 1500.
    EXPECT_NEAR(shareBelow(floors, 700), 0.5, 0.05);
    EXPECT_LT(shareBelow(floors, 200), 0.1);
    EXPECT_NEAR(shareBelow(floors, 1500), 0.84, 0.03);

    // One histogram for every milestone, whichever time is asked about.
    const std::string times = post(kTimes, "ranking", "s_type=t1&s_time=1234").body;
    EXPECT_EQ(post(kTimes, "ranking", "s_type=t1&s_time=99999").body, times);
    const Histogram seconds = histogramOf(times);
    EXPECT_LT(shareBelow(seconds, 600), shareBelow(seconds, 1500));
    // Such a player passes floor 100 in four minutes, and only that milestone: among the rivals' times of floor 100
    // alone it would stand in the middle, among all five it is quicker than three in four.
    EXPECT_GT(shareBelow(seconds, 240), 0.18);
    EXPECT_LT(shareBelow(seconds, 240), 0.28);
    // The slowest time is that of the rival who only just reaches floor 2000: some fifty minutes, 20 to the power 1.15
    // times its hundred seconds or so to floor 100.
    EXPECT_NEAR(seconds.rbegin()->first, 3000, 150);
}

TEST_F(RankingServer, RanksThePlayersUploadsThroughARestart) {
    const Histogram before = histogramOf(post(kTimes, "ranking", "s_type=t1&s_time=1").body);
    ASSERT_EQ(post(kFloorTimes, "floor_time", "s_mid=100001&s_f100=777&s_f500=0&s_f1000=0&s_f1500=0&s_f2000=0").body,
              "ok=1");
    ASSERT_EQ(post(kFloorTimes, "floor_time", "s_mid=100002&s_f100=777&s_f500=8888&s_f1000=0&s_f1500=0&s_f2000=0").body,
              "ok=1");
    // A later upload replaces the player's times.
    ASSERT_EQ(post(kFloorTimes, "floor_time", "s_mid=100001&s_f100=700&s_f500=0&s_f1000=0&s_f1500=0&s_f2000=0").body,
              "ok=1");
    ASSERT_EQ(post(kStatistics, "statistics",
                   "s_mid=100001&s_PlayTime=1&s_RunTimes=1&s_ResetTimes=0&s_BestFloor=2240&s_UseCrystal=0&"
                   "s_FreeCrystal=0&s_LeftCrystal=0&s_EnemyDead=0&s_EnamyMake=0")
                  .status,
              200);
    restart();

    Histogram times = histogramOf(post(kTimes, "ranking", "s_type=t1&s_time=1").body);
    for (const auto& [seconds, players] : before) times[seconds] -= players;
    std::erase_if(times, [](const auto& entry) { return entry.second == 0; });
    EXPECT_THAT(times, testing::ElementsAre(testing::Pair(700, 1), testing::Pair(777, 1), testing::Pair(8888, 1)));
    EXPECT_EQ(histogramOf(post(kTopFloors, "ranking").body)[2240], 1);
}

TEST_F(RankingServer, RefusesBadRequestsAndStoresNothing) {
    EXPECT_EQ(post(kTopFloors, "floor_time").status, 403);
    for (const char* fields : {"", "s_type=t1", "s_type=t2&s_time=5", "s_type=t1&s_time=-5", "s_type=t1&s_time=x"}) {
        EXPECT_EQ(post(kTimes, "ranking", fields).status, 400) << fields;
    }
    for (const char* fields :
         {"s_f100=1&s_f500=0&s_f1000=0&s_f1500=0&s_f2000=0", "s_mid=0&s_f100=1&s_f500=0&s_f1000=0&s_f1500=0&s_f2000=0",
          "s_mid=5&s_f100=9&s_f500=0&s_f1000=0&s_f1500=0", "s_mid=5&s_f100=9&s_f500=-1&s_f1000=0&s_f1500=0&s_f2000=0",
          "s_mid=5&s_f100=9&s_f500=1.5&s_f1000=0&s_f1500=0&s_f2000=0"}) {
        EXPECT_EQ(post(kFloorTimes, "floor_time", fields).status, 400) << fields;
    }
    EXPECT_EQ(post(kFloorTimes, "ranking", "s_mid=5&s_f100=9&s_f500=0&s_f1000=0&s_f1500=0&s_f2000=0").status, 403);
    EXPECT_EQ(histogramOf(post(kTimes, "ranking", "s_type=t1&s_time=1").body).count(9), 0);
}

}  // namespace
