/*
 * Tests the backend link against the local server: logging in, fetching title settings, writing
 * user data and reading a leaderboard. BackendLink relaunches the components on the same save, and
 * the tests compare the times and bodies of the recorded calls with the expected schedule. Login
 * comes first, at about 0.7 s, and title data and user-data writes follow it. The last test needs
 * no server and feeds title settings straight into BackendGameMana.
 */
#include "serverlink/backend/backend_mana.h"

#include "save/records/data_v_iro81.h"
#include "serverlink/backend/backend_game_mana.h"
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/identity/get_nid_mana.h"
#include "serverlink/link_fixture.h"

namespace {

using platform::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using Event = BackendGameMana::DataEventID;

constexpr const char* kLogin = "/backend/login";
constexpr const char* kWrite = "/backend/user-data/write";

struct BackendLink : LinkFixture {
    void launch() {
        // Restarts with no time passed, so a test can edit the record first, or launch twice on
        // one save.
        relaunchAfter(0);
        add<GetMIDMana, GetNIDMana, BackendMana>();
        BackendGameMana::SetInst();
    }

    /// The first key of each user-data write so far, which tells the event.
    std::vector<std::string> writes() {
        std::vector<std::string> keys;
        for (const Call& call : calls(kWrite))
            keys.push_back(Json::parse(call.body).value()["data"].members().at(0).first);
        return keys;
    }

    /// This fixture's frame driver outlives a relaunch, so a test that relaunches goes without it.
    void withoutFrameDriver() { PlayLoop::inst = nullptr; }

    DataVIro81& record = DataVIro81::inst();
};

TEST_F(BackendLink, TheFirstRunCreatesAndNamesAnAccountThatTheNextRunFinds) {
    withoutFrameDriver();
    launch();
    wait(3);
    const std::string accountId = BackendMana::BackendId;
    EXPECT_THAT(calls(kLogin), madeAt({0.7}));
    EXPECT_THAT(store.get<std::string>("viroD81?tag=UUID"), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(store.get<std::string>("viroD81?tag=BackendID"), accountId);

    launch();
    wait(3);
    EXPECT_TRUE(BackendMana::IsLogin());
    EXPECT_EQ(BackendMana::BackendId, accountId);
    // Still one after two runs: the second did not send the name again.
    EXPECT_EQ(calls("/display-name").size(), 1u);
    EXPECT_EQ(BackendGameMana::AD::GetSetting().value().Reward_ZEB, 10);
}

TEST_F(BackendLink, ACustomIdThatLeadsToAnotherAccountIsReplaced) {
    // The login leads to an account that differs from the saved BackendID, so this UUID is given
    // up and a second login made with a new one.
    record.UUID = "taken";
    record.BackendID = "someone else";
    launch();
    wait(3);
    EXPECT_EQ(calls(kLogin).size(), 2u);
    EXPECT_NE(store.get<std::string>("viroD81?tag=UUID"), "taken");
    EXPECT_EQ(store.get<std::string>("viroD81?tag=BackendID"), BackendMana::BackendId);
}

TEST_F(BackendLink, AFailedOrImpossibleLoginIsRetriedEveryEightSeconds) {
    // Without a backend the first try, due at 0.7 s, sends nothing but still starts the
    // eight-second wait, so the first request goes out at 8.7 s. The replies from then on lack a
    // ticket and count as failures too.
    platform::Backend::inst = nullptr;
    answer(kLogin, R"({"accountId":"no ticket"})");
    launch();
    wait(5);
    platform::Backend::inst = &backend;
    wait(25);
    EXPECT_THAT(calls(kLogin), madeAt({8.7, 16.7, 24.8}));
    EXPECT_FALSE(BackendMana::IsLogin());
}

TEST_F(BackendLink, ARestoredSaveLogsInAgainWhenPlayStarts) {
    record.UUID = "this device";
    launch();
    wait(3);
    // The identity has not changed yet, so this sends no login; the call after the record changes
    // does, at 6.7 s.
    BackendGameMana::IfLogin();
    wait(3);
    record.UUID = "restored";
    record.BackendID.clear();
    BackendGameMana::IfLogin();
    wait(1250);
    ASSERT_THAT(calls(kLogin), madeAt({0.7, 6.7}));
    EXPECT_EQ(Json::parse(calls(kLogin)[1].body).value()["customId"], "restored");
    EXPECT_THAT(calls("/title-data"), madeAt({1, 1201}, 1));
}

TEST_F(BackendLink, UserDataGoesOneEventAtATimeAndAtMostEveryThirtySeconds) {
    launch();
    BackendMana::inst->SetData(Event::Game);
    wait(1);
    BackendMana::inst->SetData(Event::Non);
    BackendMana::inst->SetData(Event::TitleStart);
    wait(4);
    BackendMana::inst->SetData(Event::TitleStart);
    BackendMana::inst->SetData(Event::TitleStart);
    wait(100);
    // MID follows Sys within about a second, so the thirty seconds are counted for each event by
    // itself. The two TitleStart requests made at 5 s become one write, thirty seconds after the
    // write at 2 s.
    EXPECT_THAT(writes(), ElementsAre("Sys", "MID", "MID"));
    EXPECT_THAT(calls(kWrite), madeAt({1.2, 2, 32.3}, 0.5));
    EXPECT_THAT(calls(kWrite)[1].body, testing::ContainsRegex(R"("MID":"100001","NID":"-1","ID":"[0-9]{15}")"));
}

TEST_F(BackendLink, ProgressIsWrittenEveryFiveMinutesOfPlayEvenAfterAFailedWrite) {
    answer(kWrite, "", 500);
    launch();
    wait(10);
    recover();
    playing = true;
    wait(620);
    EXPECT_THAT(writes(), ElementsAre("Sys", "BestFloor", "BestFloor"));
    // The failed write at 1 s is not repeated. Playing starts at 10 s, yet progress goes out at
    // 306 s, so the five minutes are not counted from that switch.
    EXPECT_THAT(calls(kWrite), madeAt({1, 306, 606}, 1));
}

TEST_F(BackendLink, TheDebugSwitchesHoldBackTheLoginOrTheUploads) {
    withoutFrameDriver();
    debug.isDisabaleBackend = true;
    launch();
    wait(20);
    EXPECT_THAT(calls(kLogin), IsEmpty());

    debug.isDisabaleBackend = false;
    debug.isDisabaleBackendUpload = true;
    launch();
    wait(2);
    BackendMana::inst->SetEvent_Test();
    BackendMana::inst->SetToukei();
    wait(2);
    // Title data still arrives with uploads off, while reading user data is held back along with
    // the writes.
    EXPECT_EQ(calls("/title-data").size(), 1u);
    for (const char* upload : {"/display-name", "/read", "/write", "/event", "/statistics"}) {
        EXPECT_THAT(calls(upload), IsEmpty()) << upload;
    }
}

TEST_F(BackendLink, ReadsTheBarAndMarksThePlayersOwnLeaderboardEntry) {
    answer("/user-data/read", R"({"data":{"Kinsi":"1"}})");
    launch();
    wait(2);
    EXPECT_TRUE(BackendMana::inst->isKinsiPlayer);

    answer("/top", fmt::format(R"({{"entries":[{{"accountId":"x","displayName":"A","position":0,"value":9}},
                                              {{"accountId":"{}","position":1,"value":5}}]}})",
                               BackendMana::BackendId));
    std::vector<LeaderboardPlayerOne> ranking;
    BackendMana::inst->GetTopRanking(
        "floor", 500, [&](const auto& records) { ranking = records; }, [](const auto&) {});
    frames();
    EXPECT_THAT(ranking, ElementsAre(LeaderboardPlayerOne{"A", 0, 9, false}, LeaderboardPlayerOne{"", 1, 5, true}));
    // The caller asked for 500 entries, but the request is capped at 100.
    EXPECT_EQ(Json::parse(calls("/top").at(0).body).value()["count"], 100);
}

TEST(TitleSettings, KeepAMissingEntryAndFallBackToTheFirstAnswerAfterABrokenOne) {
    using AD = BackendGameMana::AD;
    using VerUP = BackendGameMana::VerUP;
    BackendGameMana game;
    EXPECT_FALSE(AD::GetSetting());

    game.SetTitleData({{"AD", R"({"ChangeReward":1})"}, {"VerUP", R"({"Items":[{"NewVer":210}]})"}});
    EXPECT_EQ(AD::GetSetting().value().ToString(), "0,0,0,0,0,ChangeReward:1");
    EXPECT_EQ(VerUP::GetSetting().value().at(0).NewVer, 210);

    // A bare array is not the object with Items that VerUP was given before, so VerUP stays at its
    // first answer, 210, while AD moves on to 2.
    game.SetTitleData({{"AD", R"({"ChangeReward":2})"}, {"VerUP", R"([{"NewVer":211}])"}});
    game.SetTitleData({});
    EXPECT_EQ(AD::GetSetting().value().ChangeReward, 2);
    EXPECT_EQ(VerUP::GetSetting().value().at(0).NewVer, 210);

    game.SetTitleData({{"AD", "{broken"}});
    // Back to 1, the first answer, and not to 2, the latest good one.
    EXPECT_EQ(AD::GetSetting().value().ChangeReward, 1);
}

}  // namespace
