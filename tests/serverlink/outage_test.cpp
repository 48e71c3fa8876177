/*
 * Starts the online components while the server is failing in one of several ways, then repairs it
 * and checks that they recover without a relaunch. The steps are the same for every fault in
 * kFaults: 50 s of trouble, then 20 s to come back.
 */
#include "serverlink/backend/backend_game_mana.h"
#include "serverlink/backend/backend_mana.h"
#include "serverlink/identity/get_mid_mana.h"
#include "serverlink/identity/get_nid_mana.h"
#include "serverlink/info/app_upd_app_new_mess.h"
#include "serverlink/info/sarber_info.h"
#include "serverlink/link_fixture.h"
#include "serverlink/time/get_time_ver2.h"
#include "serverlink/time_asker.h"

namespace {

using testing::ElementsAre;

struct Fault {
    const char* name;
    void (*begin)(LinkFixture&);
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

// An empty ending matches every path, so the faults made with it reach all endpoints at once,
// including the backend's.
constexpr Fault kFaults[] = {
    {"Down", [](LinkFixture& link) { link.front.goDown(); }},
    {"Hanging", [](LinkFixture& link) { link.front.hang(); }},
    {"Status500", [](LinkFixture& link) { link.answer("", "time=1&MID=1", 500); }},
    {"Empty", [](LinkFixture& link) { link.answer("", ""); }},
    {"Html", [](LinkFixture& link) { link.answer("", "<html lang=en><body>Sign in &amp; browse</body></html>"); }},
    {"Garbage", [](LinkFixture& link) { link.answer("", "time=\xff\xfe&MID=?&NID=-&kupdtime=0&kupdvar=0&rebyuOn=1"); }},
    {"NotFinite", [](LinkFixture& link) { link.answer("", "time=NaN&MID=Infinity&kupdtime=1e999&kupdvar=1"); }},
};

struct Outage : LinkFixture, testing::WithParamInterface<Fault> {};

TEST_P(Outage, AnswersEveryCallerAndRecoversWithTheServer) {
    // Has to precede the components, or their first requests could still be answered.
    GetParam().begin(*this);
    add<GetTIME, GetTIMEVer2, GetMIDMana, GetNIDMana, BackendMana, AppUpd_AppNew_Mess>();
    app->add<SarberInfo>().Send();
    BackendGameMana::SetInst();
    TimeAsker asker;
    asker.ask();
    wait(50);
    // The one ask gets one answer, a failure, even though other components go on retrying.
    EXPECT_THAT(asker.times, ElementsAre(TimeAsker::kNoTime));
    EXPECT_FALSE(GetTIMEVer2::IsGetNetSuccess());
    EXPECT_FALSE(GetMIDMana::inst->IsGet());
    EXPECT_FALSE(BackendMana::IsLogin());
    // A frame that waited for a hanging server would take the 15 s of its time-out.
    EXPECT_LT(longestFrame, 1.0);

    recover();
    wait(20);
    asker.ask();
    wait(1);
    // 50 s of outage and 20 s of recovery put the second ask at 70 s; the running clock is read
    // one second later.
    EXPECT_THAT(asker.times, ElementsAre(TimeAsker::kNoTime, testing::DoubleNear(kStart + 70, 1)));
    EXPECT_NEAR(GetTIMEVer2::GetUnixTimeStamp(), kStart + 71, 1);
    EXPECT_TRUE(GetMIDMana::inst->IsGet());
    EXPECT_TRUE(BackendMana::IsLogin());
}

INSTANTIATE_TEST_SUITE_P(Server, Outage, testing::ValuesIn(kFaults));

}  // namespace
