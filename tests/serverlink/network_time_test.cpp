/*
 * Tests the two sources of network time while the server's replies and the device clock are
 * tampered with. GetTIME answers callers on request, from a cache or by one shared request;
 * GetTIMEVer2 keeps a running clock that it refreshes by itself. Most expected values are kStart
 * plus the seconds passed in the test, so an error taken over from the device clock shows up.
 */
#include "foundation/util/vkr_time.h"
#include "platform/host/device.h"
#include "serverlink/backend/backend_game_mana.h"
#include "serverlink/backend/backend_mana.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/link_fixture.h"
#include "serverlink/time/app_run_delta_time_mana.h"
#include "serverlink/time/get_time.h"
#include "serverlink/time/get_time_ver2.h"
#include "serverlink/time_asker.h"

namespace {

using testing::ElementsAre;

struct NetworkTime : LinkFixture {
    NetworkTime() { add<GetTIME>(); }

    // Fills the cache and drops the answer. It takes 3 s, which the expected times in the tests
    // include.
    void fetch() {
        asker.ask();
        wait(3);
        asker.times.clear();
    }

    TimeAsker asker;
};

TEST_F(NetworkTime, CallersShareOneRequestAndEachIsAnsweredOnce) {
    // The device clock is 50 s slow, so an exact kStart has to come from the server.
    clock.addSkew(-50);
    TimeAsker other;
    asker.ask();
    asker.ask();
    other.ask();
    wait(4);
    EXPECT_THAT(asker.times, ElementsAre(kStart));
    EXPECT_THAT(other.times, ElementsAre(kStart));
    ASSERT_THAT(calls(".php"), madeAt({0.5}));
    EXPECT_THAT(calls("GetTimeAndVar.php").at(0).body, testing::EndsWith("&s_os=2&s_osver=-1&s_appcver=209"));

    EXPECT_FALSE(store->readAs<double>("irana/glrt"));
    wait(2);
    EXPECT_EQ(store.get<double>("irana/glrt"), kStart);
}

TEST_F(NetworkTime, IsCachedForFourMinutesWhileTheNetworkIsReachable) {
    fetch();
    wait(230);
    asker.ask();
    EXPECT_THAT(asker.times, ElementsAre(testing::DoubleNear(kStart + 233, 1)));

    // The cached time is still fresh at 233 s, yet without a network it is not given out.
    platform::Device::networkReachable = false;
    asker.ask();
    wait(3);
    EXPECT_EQ(asker.times.back(), TimeAsker::kNoTime);

    platform::Device::networkReachable = true;
    wait(10);
    asker.ask();
    EXPECT_EQ(asker.times.size(), 2u);
    wait(1);
    EXPECT_NEAR(asker.times.at(2), kStart + 246, 1);
}

TEST_F(NetworkTime, AClockSetForwardGainsNothing) {
    fetch();
    clock.addSkew(86'400);
    asker.ask();
    wait(1);
    EXPECT_THAT(asker.times, ElementsAre(kStart + 3));
}

TEST_F(NetworkTime, AClockTurnedBackSkipsTheCacheAndIsCaughtInTheNextRunToo) {
    fetch();
    // A step of 303 s back still gets an answer at once, though GetNetTimeSec already gives -1.
    // Another 1000 s makes the next ask wait for a new request.
    clock.addSkew(-303);
    asker.ask();
    EXPECT_EQ(asker.times.size(), 1u);
    EXPECT_TRUE(GetTIME::inst->IsOKLastTime());
    EXPECT_EQ(GetTIME::inst->GetNetTimeSec(), -1);

    clock.addSkew(-1000);
    asker.ask();
    EXPECT_EQ(asker.times.size(), 1u);
    EXPECT_EQ(VKRTime::MissRightTimeCount, 1);
    wait(6);
    EXPECT_NEAR(GetTIME::inst->GetNetTimeSec(), kStart + 9, 1);
    GetTIME::inst->GetAppPause();
    EXPECT_EQ(GetTIME::inst->GetNetTimeSec(), -1);

    relaunchAfter(1);
    add<GetTIME>();
    EXPECT_FALSE(GetTIME::inst->IsOKLastTime());
    // The latest time on record outlives the relaunch and wins over the device clock, now 1303 s
    // back.
    EXPECT_EQ(GetTIME::inst->GetMaxNowTime_NetOrDvice(), kStart + 3);
}

TEST_F(NetworkTime, RetriesTwiceAndThenFails) {
    answer(".php", "time=5", 500);
    asker.ask();
    wait(10);
    // The first try goes to one endpoint and both retries to the other, with a single answer for
    // all three.
    EXPECT_THAT(calls("GetTimeAndVar.php"), madeAt({0.5}));
    EXPECT_THAT(calls("GetTIME.php"), madeAt({1, 2}));
    EXPECT_THAT(asker.times, ElementsAre(TimeAsker::kNoTime));
}

TEST_F(NetworkTime, ATimeThatCannotBeNowIsAFailure) {
    // 9.3e18 and 1e19 lie just past the range of a signed 64-bit integer and 1e300 far past it, so
    // a check made only after conversion would come too late.
    for (const char* time : {"1e300", "-5", "0", "9.3e18", "1e19"}) {
        answer(".php", std::string("time=") + time);
        asker.ask();
        wait(3);
        EXPECT_THAT(asker.times, ElementsAre(TimeAsker::kNoTime)) << time;
        asker.times.clear();
    }
    wait(6);
    EXPECT_FALSE(store->readAs<double>("irana/glrt"));
    EXPECT_EQ(GetTIME::inst->GetMaxNowTime_NetOrDvice(), VKRTime::getNowTime());

    answer(".php", "time=1800000100");
    asker.ask();
    wait(3);
    EXPECT_THAT(asker.times, ElementsAre(1'800'000'100));
}

TEST_F(NetworkTime, ABackendTimeThatCannotBeNowFallsBackToTheTimeEndpoint) {
    add<BackendMana>();
    BackendGameMana::SetInst();
    fetch();
    wait(300);
    answer("/backend/time", R"({"time":1e300})");
    fetch();
    EXPECT_EQ(calls("/backend/time").size(), 1u);
    EXPECT_THAT(calls("GetTIME.php"), madeAt({303}));
    EXPECT_NEAR(GetTIME::inst->GetLastRealTime(), kStart + 303, 1);
}

TEST_F(NetworkTime, ComesFromTheBackendBetweenVersionChecks) {
    add<BackendMana>();
    BackendGameMana::SetInst();
    fetch();
    wait(300);
    fetch();
    wait(480);
    fetch();
    // The asks fall at 0, 303 and 786 s: the second is too soon for another version check and goes
    // to the backend, the third is due for one again.
    EXPECT_THAT(calls("GetTimeAndVar.php"), madeAt({0.5, 786}));
    EXPECT_THAT(calls("/backend/time"), madeAt({303}));
    EXPECT_TRUE(calls("GetTIME.php").empty());
}

TEST_F(NetworkTime, UsesAServerGivenEndpointOnlyOverHttps) {
    const auto urlWith = [](const char* url) {
        GetTIME::inst->SetServerInfo_TimeServer(url, url, url);
        return GetTIME::GetURL();
    };
    EXPECT_EQ(urlWith("https://time.example.org/GetTIME2.php"), "https://time.example.org/GetTIME2.php");
    // Falls back for an empty address, another file name, plain http even to this machine, a file
    // address, and https that appears only in the query.
    for (const char* url :
         {"", "https://example.org/other.php", "http://example.org/GetTIME.php", "http://127.0.0.1/GetTIME.php",
          "file:///GetTIME.php", "example.org/GetTIME.php?https://"}) {
        EXPECT_EQ(urlWith(url), VKRURL::url_GetTime.url()) << url;
    }
}

struct NetworkClock : LinkFixture {
    NetworkClock() { add<GetTIMEVer2>(); }

    // Reads the clock right after the relaunch, before a request has had time to finish, so true
    // means that it was restored from the save. The wait afterwards lets a fetch complete, so the
    // next call starts from a fresh time.
    bool runsAtOnceAfterAPauseOf(double seconds) {
        relaunchAfter(seconds);
        add<GetTIMEVer2>();
        frames();
        const bool running = GetTIMEVer2::IsGetNetSuccess();
        wait(2);
        return running;
    }
};

TEST_F(NetworkClock, RunsOnRealTimeBetweenFetchesAndNeverBack) {
    EXPECT_EQ(GetTIMEVer2::GetUnixTimeStamp(), -1);
    wait(130);
    EXPECT_THAT(calls("GetTIME.php"), madeAt({0.6, 120.7}, 0.3));

    clock.advance(50);
    clock.addSkew(9999);
    // Offers a time that is 180 s old; the clock keeps to real time instead of going back.
    GetTIMEVer2::inst->ReceiveNetUnixTime(kStart);
    EXPECT_NEAR(GetTIMEVer2::GetUnixTimeStamp(), kStart + 180, 1);
}

TEST_F(NetworkClock, TriesEveryTwoSecondsAfterAFailure) {
    answer("GetTIME.php", "time=soon");
    wait(6);
    EXPECT_THAT(calls("GetTIME.php"), madeAt({0.6, 2.7, 4.8}, 0.3));
    EXPECT_FALSE(GetTIMEVer2::IsGetNetSuccess());
}

TEST_F(NetworkClock, TakesNoTimeThatCannotBeNow) {
    answer("GetTIME.php", "time=1e300");
    wait(3);
    EXPECT_FALSE(GetTIMEVer2::IsGetNetSuccess());
    EXPECT_EQ(calls("GetTIME.php").size(), 2u);
}

TEST_F(NetworkClock, IsRestoredOnlyAfterAShortPauseWithAnHonestDeviceClock) {
    wait(2);
    EXPECT_TRUE(runsAtOnceAfterAPauseOf(200));
    // 2 s, the pause of 200 s and the 2 s wait inside the helper make 204.
    EXPECT_NEAR(GetTIMEVer2::GetUnixTimeStamp(), kStart + 204, 1);
    EXPECT_EQ(calls("GetTIME.php").size(), 1u);

    EXPECT_FALSE(runsAtOnceAfterAPauseOf(305));
    // Leaves the device clock 140 s earlier after the pause than before it. Over the next pause it
    // moves forward again, but stays 150 s away from the network time.
    clock.addSkew(-150);
    EXPECT_FALSE(runsAtOnceAfterAPauseOf(10)) << "the device clock went back";
    EXPECT_FALSE(runsAtOnceAfterAPauseOf(10)) << "the two clocks were far apart";
}

TEST_F(NetworkClock, MeasuresTheTimeBetweenRuns) {
    AppRunDeltaTimeMana firstRun;
    firstRun.GameStartInit();
    wait(10);
    EXPECT_EQ(firstRun.GetDeltaTime(), -1);
    firstRun.SaveFromAllSave();

    relaunchAfter(1000);
    add<GetTIMEVer2>();
    AppRunDeltaTimeMana secondRun;
    secondRun.GameStartInit();
    // Comes before the clock has a time, since 1000 s is too long a pause to restore it, and must
    // leave the first run's saved time alone. The delta then runs from 10 s to the save at 1015 s.
    secondRun.SaveFromAllSave();
    wait(5);
    secondRun.SaveFromAllSave();
    EXPECT_NEAR(secondRun.GetDeltaTime(), 1005, 1.5);
}

}  // namespace
