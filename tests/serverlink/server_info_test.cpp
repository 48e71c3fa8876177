/*
 * Feeds chosen server-info replies to the game and compares their effects, in order, with lists of
 * short strings. Game acts as both the listener and the notice windows and writes down the calls
 * it gets; SarberInfo fetches the reply, and AppUpd_AppNew_Mess handles update demands and offers
 * of a new app. Each launch keeps the same save, so what one reply stores is still there for the
 * next.
 */
#include "platform/host/device.h"
#include "serverlink/info/app_upd_app_new_mess.h"
#include "serverlink/info/notice_windows.h"
#include "serverlink/info/sarber_info.h"
#include "serverlink/info/server_info_listener.h"
#include "serverlink/link_fixture.h"
#include "serverlink/time_asker.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr const char* kInfo = "Info.php";

/// Writes down all that the reply makes the game do.
struct Game : ServerInfoListener, NoticeWindows {
    void setAds(const AdSettings& ads) override {
        did.push_back(fmt::format("ads {} {}", ads.dougaZEB, ads.dougaOrla));
    }
    void setDefaultAds() override { did.push_back("default ads"); }
    void setNativeAd(int from, int code, float plus) override {
        did.push_back(fmt::format("native {} {} {}", from, code, plus));
    }
    void setNetRebyuOuenOkNum(int launches) override { did.push_back(fmt::format("review {}", launches)); }
    void setErrorBugHoukokuServer(int value) override { did.push_back(fmt::format("report {}", value)); }
    void onMessegeWindow(const Message& m) override {
        did.push_back(
            fmt::format("message {} {} {} {} {} <{}>", m.id, m.hyouziTimes, m.text, m.yesStr, m.noStr, m.url));
    }

    bool hasTitlePopWindow() const override { return onTitle; }
    void showTitleDemand(const std::string&, Button shown) override { show("title demand", shown); }
    void showTitleOffer(const std::string&, Button shown, const std::string&) override { show("title offer", shown); }
    void showMessage(const std::string&, Button shown) override { show("demand", shown); }
    void CloseBotMainListWindow() override { did.push_back("list closed"); }

    void show(const char* what, const Button& shown) {
        did.push_back(what);
        button = shown;
    }

    std::vector<std::string> did;
    Button button;
    bool onTitle = true;
};

struct ServerInfo : LinkFixture {
    ServerInfo() {
        // Catches the addresses that the game opens, so that no real browser starts.
        platform::Device::browser = [this](const std::string& url) { opened.push_back(url); };
    }

    void launch() {
        relaunchAfter(0);
        game.did.clear();
        add<GetTIME>();
        app->add<AppUpd_AppNew_Mess>().windows = &game;
        info = &app->add<SarberInfo>();
        info->listener = &game;
        info->Send();
    }

    /// What a launch does whose server info is `reply`.
    std::vector<std::string> launchWith(const std::string& reply) {
        answer(kInfo, reply);
        launch();
        frames();
        return std::exchange(game.did, {});
    }

    // Takes the button out before running it, because its action may show another window and so
    // write to game.button meanwhile.
    void pressButton() { std::exchange(game.button, {}).action(); }

    Game game;
    SarberInfo* info = nullptr;
    std::vector<std::string> opened;
};

TEST_F(ServerInfo, TheLocalServerSwitchesOnAdsAndReviewsAndBringsTheTime) {
    TimeAsker asker;
    launch();
    asker.ask();
    frames();
    EXPECT_THAT(game.did, ElementsAre("ads 10 10", "native 1 1200 0", "review 5", "report 0"));
    EXPECT_THAT(asker.times, ElementsAre(kStart));

    info->Send();
    wait(30);
    // One request in all: the info reply also answered the time ask, and the second Send sent
    // nothing.
    ASSERT_EQ(calls(".php").size(), 1u);
    EXPECT_THAT(calls(kInfo)[0].body,
                testing::MatchesRegex("s_key=\\w+&s_lan=-?[0-9]&s_id=[0-9]{15}&s_os=2&s_var=209&s_api=-1"));
}

TEST_F(ServerInfo, IsAppliedUpToTheFirstMalformedValueAndNotAskedForAgain) {
    // Effects stop at the first bad entry, and those before it stay. With rebyuOn=often the native
    // ad remains, but the later report is missing. A half-filled group counts as bad: baGogl and
    // baPim without baApbn yield nothing, not even default ads. A message also takes the place of
    // the new-app offer, which does appear after massage=0.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"<html>", {"default ads"}},
        {"\uFEFFbaGogl=1&baApbn=2&baPim=3", {"ads 10 10"}},
        {"baGogl=1&baApbn=2&baPim=3&dougaZEB=4&dougaOrla=5&reBugHoukoku=1", {"ads 4 5", "report 1"}},
        {"massage=Hello&newApp=1&newAppURL=a", {"default ads", "message 0 1 Hello 0 0 <>"}},
        {"massage=Hi&messageID=7&messageHyouziTImes=2&massageButton=Go&massageButtonNO=1&massageURL=u",
         {"default ads", "message 7 2 Hi Go 1 <u>"}},
        {"massage=0&newApp=1&newAppURL=b", {"default ads", "title offer"}},
        {"baGogl=1&baPim=3&rebyuOn=1", {}},
        {"baGogl=1&baApbn=2&baPim=3&dougaZEB=4&rebyuOn=1", {}},
        {"kupdtime=NaN&kupdvar=300&rebyuOn=1", {"default ads"}},
        {"newApp=2&rebyuOn=1", {"default ads"}},
        {"nativeAdOn=1&nAdOnNA=2&nAdNAPT=0.5&rebyuOn=often&reBugHoukoku=1", {"default ads", "native 1 2 0.5"}},
    };
    for (const auto& [reply, effects] : cases) {
        EXPECT_THAT(launchWith(reply), ElementsAreArray(effects)) << reply;
        // Longer than the gaps between retries, so the count below shows that even a reply cut
        // short is not asked for again.
        wait(20);
    }
    EXPECT_EQ(calls(kInfo).size(), std::size(cases));
}

TEST_F(ServerInfo, IsRetriedThreeTimesAndThenEverySixToNineSeconds) {
    answer(kInfo, "", 500);
    launch();
    wait(6);
    EXPECT_THAT(calls(kInfo), madeAt({0, 1, 2.5, 4.4}));
    EXPECT_THAT(game.did, ElementsAre("default ads"));

    wait(40);
    recover();
    wait(60);
    const auto sent = calls(kInfo);
    for (std::size_t i = 4; i < sent.size(); ++i) EXPECT_NEAR(sent[i].at - sent[i - 1].at, 7.5, 1.6);
    // The server is back at 46 s and the next ask is at most 9 s off, so the last one falls
    // between 46 and 55 s. A later one would mean that asking went on after success.
    EXPECT_NEAR(sent.back().at, 50.5, 4.6);
    EXPECT_EQ(game.did.back(), "report 0");
}

TEST_F(ServerInfo, ADueUpdateShowsOnTheTitleRefusesAResetAndCannotBeDismissed) {
    // The app reports version 209, so a call for 209 demands nothing and one for 210 does.
    EXPECT_THAT(launchWith("time=1&kupdtime=5&kupdvar=209"), ElementsAre("default ads"));
    EXPECT_FALSE(AppUpd_AppNew_Mess::inst->CheckAppUPD());

    EXPECT_THAT(launchWith("time=1&kupdtime=5&kupdvar=210"), ElementsAre("default ads", "title demand"));
    EXPECT_TRUE(AppUpd_AppNew_Mess::inst->CheckAppUPD());
    platform::Settings::set("store.android_page", std::string("https://store.example.org/"));
    pressButton();
    // One demand comes from CheckAppUPD, the other from the button, which opens the store page and
    // shows the demand again.
    EXPECT_THAT(game.did, ElementsAre("demand", "demand"));
    EXPECT_THAT(opened, ElementsAre("https://store.example.org/org.quenvale.game"));
}

TEST_F(ServerInfo, AFutureUpdateIsKeptAndComesDueWithoutANetwork) {
    EXPECT_THAT(launchWith("kupdtime=1800000100&kupdvar=210"), ElementsAre("default ads"));
    AppUpd_AppNew_Mess::inst->CheckApdUPD_GameStart_FirstServer();
    EXPECT_THAT(game.did, IsEmpty());

    // Passes the due time while the server is down, so the demand must come from what the first
    // launch saved.
    clock.advance(200);
    front.goDown();
    launch();
    game.onTitle = false;
    AppUpd_AppNew_Mess::inst->CheckApdUPD_GameStart_FirstServer();
    EXPECT_THAT(game.did, ElementsAre("demand", "list closed"));
    EXPECT_FALSE(AppUpd_AppNew_Mess::inst->CheckAppUPD());
}

TEST_F(ServerInfo, ANewAppIsOfferedSoManyTimesOrUntilOpened) {
    const auto offered = [&](const std::string& url) {
        // A reply without ad keys brings default ads first, so back() has an element even when
        // nothing is offered.
        return launchWith("newApp=2&newAppURL=" + url).back() == "title offer";
    };
    EXPECT_TRUE(offered("https%3A%2F%2Fa.example.org"));
    // The encoded and plain forms count as one address, so this uses up the second of the two
    // offers.
    EXPECT_TRUE(offered("https://a.example.org"));
    EXPECT_FALSE(offered("https://a.example.org"));

    EXPECT_TRUE(offered("https%3A%2F%2Fb.example.org"));
    pressButton();
    // One offer was left, but opening the page ends them.
    EXPECT_FALSE(offered("https://b.example.org"));

    EXPECT_TRUE(offered("file:///etc/passwd"));
    pressButton();
    // The file address was offered, yet pressing its button opened nothing.
    EXPECT_THAT(opened, ElementsAre("https://b.example.org"));
}

}  // namespace
