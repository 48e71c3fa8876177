/*
 * Checks when the two player numbers, MID and NID, are asked for, accepted and saved. The NID step
 * waits for a MID, and a NID may need more than one run to be fetched, checked and adopted, so the
 * tests relaunch on the same save and compare call times.
 */
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/identity/get_nid_mana.h"
#include "serverlink/identity/player_id_mana.h"
#include "serverlink/link_fixture.h"

namespace {

constexpr const char* kMid = "GetMID_WriteRead.php";
constexpr const char* kNid = "GetNID.php";
constexpr const char* kNidCheck = "GetNIDCheck.php";

struct PlayerNumbers : LinkFixture {
    void launch() {
        relaunchAfter(0);
        add<GetMIDMana, GetNIDMana>();
    }
};

TEST_F(PlayerNumbers, AreFetchedOnceAndKept) {
    launch();
    EXPECT_EQ(PlayerIDMana::GetOutID(), "");
    wait(20);
    EXPECT_EQ(PlayerIDMana::GetOutID(), "ID 100001628");
    EXPECT_EQ(calls(kMid).at(0).form().number("s_id"), PlayerIDMana::GetID());
    EXPECT_EQ(GetNIDMana::inst->GetNIDStr(), "-1") << "adopted only by the next run";
    EXPECT_EQ(store.get<std::vector<double>>("viroD81?tag=pto15")[Pto15Slot::kMid], 100001);
    EXPECT_THAT(store.get<std::vector<double>>("viroD13?tag=nidA"),
                testing::ElementsAre(0, 500001, testing::Ge(100), 1));

    launch();
    wait(100);
    EXPECT_EQ(GetNIDMana::inst->GetNIDStr(), "500001");
    // The first run asks for the MID at 0 s, the NID at 15 s and its check at 16 s; the second
    // run, 100 s long, adds nothing.
    EXPECT_THAT(calls(".php"), madeAt({0, 15, 16}));
}

TEST_F(PlayerNumbers, AMissingMidIsRetriedOnceAndThenAskedForEveryMinute) {
    answer(kMid, "", 500);
    launch();
    wait(130);
    EXPECT_THAT(calls(kMid), madeAt({0, 1, 15, 60, 120})) << "the NID's step at 15 s asks too";
    EXPECT_TRUE(calls(kNid).empty());
}

TEST_F(PlayerNumbers, OnlyAFiniteNumberAboveZeroIsAMid) {
    DataVIro81Wrapper::setPto15Save(Pto15Slot::kMid, 0);
    add<GetMIDMana>();
    for (const char* reply : {"MID=0", "MID=-0.5", "MID=NaN", "MID=Infinity", "MID=abc"}) {
        answer(kMid, reply);
        // A minute is the period of the repeated ask, so each bad reply gets its turn.
        wait(60);
        EXPECT_FALSE(GetMIDMana::inst->IsGet()) << reply;
    }
    recover();
    wait(61);
    EXPECT_EQ(GetMIDMana::inst->GetMIDStr(), "100001");
}

TEST_F(PlayerNumbers, AFailedNidStepWaitsForTheNextRun) {
    // Each launch lasts 100 s. Two bad NIDs cost a run each; the third run gets a NID but fails
    // its check at 216 s, so the fourth asks only for the check, at 315 s, and the fifth for
    // nothing. No path ends in a hyphen, so the last two runs meet a working server.
    const std::pair<const char*, const char*> faults[] = {
        {kNid, "NID=x"}, {kNid, "NID=0"}, {kNidCheck, "no=1"}, {"-", ""}, {"-", ""}};
    for (const auto& [endpoint, reply] : faults) {
        answer(endpoint, reply);
        launch();
        wait(100);
    }
    EXPECT_THAT(calls(kNid), madeAt({15, 115, 215}));
    EXPECT_THAT(calls(kNidCheck), madeAt({216, 315}, 0.2));
}

}  // namespace
