/*
 * Posts battle requests to the local server and reads the standings from the replies. A sent floor
 * is stored for its player and day and ranked among generated rivals, which the tests build again
 * with BattleField to know what to expect. Ranks can then be asked for later by day, also after a
 * restart.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "standins/server/battle_field.h"
#include "standins/server/server_fixture.h"

namespace {

using platform::Fields;

constexpr const char* kStartPath = "/quenvale/var161/TiRaCurrentData.php";
constexpr const char* kSendPath = "/quenvale/var161/TiRaSendFl.php";
constexpr const char* kRankPath = "/quenvale/var161/TiRaGetZyuni.php";
/// The day of TestWorld::kStart.
constexpr int kDay = 20833;

struct Battle : ServerFixture {
    Fields send(int mid, int floor, int league = 0) {
        return reply(kSendPath, fmt::format("s_mid={}&s_floor={}&s_league={}&s_playMode=1", mid, floor, league));
    }
    Fields rank(int mid, int day = kDay, int league = 0) {
        return reply(kRankPath, fmt::format("s_mid={}&s_dayID={}&s_league={}&s_playMode=1", mid, day, league));
    }
    // Every request made through here has to succeed; the refusal tests call post() directly.
    Fields reply(const char* path, const std::string& fields) {
        const Answer answer = post(path, "battle", fields);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return Fields::split(answer.body);
    }
    // Maps a rank to 1 to 100 with integer division: rank 150 of 301 gives 1 + 14850 / 301 = 50.
    static int percentile(const Fields& standing) {
        return 1 + standing.integer("GetRank").value() * 99 / standing.integer("GetSum").value();
    }
};

TEST_F(Battle, TellsTheDayAndTheTrueTimeAtTheStart) {
    // Puts the device clock a day ahead, which must not show in the server's answer.
    clock.addSkew(86'400);
    const Answer answer = post(kStartPath, "battle_start");
    EXPECT_EQ(answer.body, "date=2027-01-15&time=1800000000");
    // The start page takes only its own key, and the key of the other battle pages is refused.
    EXPECT_EQ(post(kStartPath, "battle").status, 403);
}

TEST_F(Battle, PlacesABetterRunHigherAmongSomeHundredsOfRivals) {
    const standins::BattleField field(kDay, 0);
    EXPECT_GE(field.size(), 300);

    const Fields typical = send(100'001, field.median());
    EXPECT_EQ(typical.text("sendFloor"), std::to_string(field.median()));
    // The field holds only rivals, so the player adds one.
    EXPECT_EQ(typical.integer("GetSum").value(), field.size() + 1);
    EXPECT_NEAR(percentile(typical), 50, 3);
    EXPECT_EQ(typical.text("time"), "1800000000");

    // The same player sends again, and the new floor replaces the lower one.
    const Fields better = send(100'001, field.median() * 3);
    EXPECT_LT(better.integer("GetRank").value(), 10);
    // The day keeps its best floor.
    EXPECT_EQ(send(100'001, 2).text("sendFloor"), std::to_string(field.median() * 3));
    // A second player on floor 1 comes last: all rivals, the first player and this one make size +
    // 2.
    EXPECT_EQ(send(100'002, 1).integer("GetRank").value(), field.size() + 2);

    // Each league has its own, stronger rivals.
    EXPECT_GT(standins::BattleField(kDay, 2).median(), standins::BattleField(kDay, 1).median());
    EXPECT_GT(standins::BattleField(kDay, 1).median(), field.median());
    // Another day draws other rivals, so a different number of them stands above the same floor.
    EXPECT_NE(standins::BattleField(kDay + 1, 0).above(field.median()), field.above(field.median()));
}

TEST_F(Battle, AnswersADaysRankLaterAndThroughARestart) {
    // The run is sent in league 1, while the rank below is asked for with league 0. The equal sum
    // and rank show that the answer follows the league stored with the run.
    const Fields sent = send(100'001, 80, 1);
    clock.advance(86'400);
    restart();

    const Fields later = rank(100'001);
    EXPECT_EQ(later.text("GetScore"), "80");
    EXPECT_EQ(later.text("GetSum"), sent.text("GetSum"));
    EXPECT_EQ(later.text("GetRank"), sent.text("GetRank"));
    EXPECT_EQ(later.text("time"), "1800086400");

    // A day without a run answers DataDelete and the time, with no standing.
    EXPECT_EQ(rank(100'001, kDay + 1), (Fields{{"DataDelete", "1"}, {"time", "1800086400"}}));
    EXPECT_TRUE(rank(100'002).contains("DataDelete"));
}

TEST_F(Battle, RefusesBadRequestsAndStoresNothing) {
    // The fields are valid here, so only the key can be the reason for the 403.
    EXPECT_EQ(post(kSendPath, "battle_start", "s_mid=5&s_floor=9&s_league=0&s_playMode=1").status, 403);
    // Each entry breaks one rule: the player's number is missing, zero or not a number, the floor
    // is 0, negative or 100001, the league is 3, or the play mode is 2 or missing.
    for (const char* fields :
         {"s_floor=9&s_league=0&s_playMode=1", "s_mid=0&s_floor=9&s_league=0&s_playMode=1",
          "s_mid=5'%20OR%201=1&s_floor=9&s_league=0&s_playMode=1", "s_mid=5&s_floor=0&s_league=0&s_playMode=1",
          "s_mid=5&s_floor=-4&s_league=0&s_playMode=1", "s_mid=5&s_floor=100001&s_league=0&s_playMode=1",
          "s_mid=5&s_floor=9&s_league=3&s_playMode=1", "s_mid=5&s_floor=9&s_league=0&s_playMode=2",
          "s_mid=5&s_floor=9&s_league=0"}) {
        EXPECT_EQ(post(kSendPath, "battle", fields).status, 400) << fields;
    }
    EXPECT_EQ(post(kRankPath, "battle", "s_mid=5&s_dayID=x&s_league=0&s_playMode=1").status, 400);
    // The same player still has no run, so none of the refused requests was stored.
    EXPECT_TRUE(rank(5).contains("DataDelete"));
}

}  // namespace
