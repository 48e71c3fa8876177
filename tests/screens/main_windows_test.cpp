/*
 * Opens the main windows of the running game, such as server notices, idle offers and the network
 * warning, by calling their manager directly, then taps or presses back like a player. Several
 * tests also watch the wall behind the windows, which must come down again once they are closed.
 */
#include <vector>

#include "platform/host/device.h"
#include "play/hub/main_tuch_check.h"
#include "save/records/data_v_iro7.h"
#include "save/vault/vault_load.h"
#include "screens/main_windows/window_ui_mana.h"
#include "support/running_game.h"

namespace {

class MainWindows : public RunningGame {
protected:
    WindowUIMana& windows() { return find<WindowUIMana>(); }
    bool isWallUp() { return windows().wallBackObj->active(); }
};

TEST_F(MainWindows, ANoticeShowsOnlyAsOftenAsTheServerSaysCountingEarlierLaunches) {
    // Stored before the launch, this stands for one showing of notice 7 in an earlier run.
    VaultLoad::Save(std::map<int, int>{{7, 1}}, "neMeTimesL");
    run("launch\n wait 0.5");
    windows().onMessegeWindow(7, 2, "Hello", "1", "0", "");
    // The limit is 2 and one showing is counted, so this one is allowed and raises the stored
    // count at once. The same call at the end finds the limit reached.
    EXPECT_EQ(VaultLoad::LoadDictInt("neMeTimesL").at(7), 2);

    run("wait 1.8\n tap 270 500\n wait 3\n expect \"Hello\"");
    EXPECT_FALSE(MainTuchCheck::inst->IsGameTouch());
    run("tap \"Close\"\n expect-no \"Hello\"");
    EXPECT_FALSE(isWallUp());

    windows().onMessegeWindow(7, 2, "Hello", "1", "0", "");
    run("expect-no \"Hello\"");
}

TEST_F(MainWindows, ANoticeOpensOnlyWebLinksAndClosesEitherWay) {
    start();
    std::vector<std::string> opened;
    // Replaces the platform's browser hook, so links are recorded and not opened.
    platform::Device::browser = [&](const std::string& url) { opened.push_back(url); };

    for (const char* url :
         {"file%3A%2F%2F%2Fetc%2Fpasswd", "https%3A%2F%2Fexample.org%2Fnews", "javascript:alert(1)"}) {
        windows().onMessegeWindow(1, 9, "Hello", "0", "1", url);
        run("wait 0.1\n tap \"Yes\"\n expect-no \"Hello\"");
        EXPECT_FALSE(isWallUp()) << url;
    }
    // The addresses arrive percent-encoded and are decoded before use. Of the three, only the
    // https one gets through, though each window closes on Yes.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/news"});
}

TEST_F(MainWindows, TheWallStaysForItsLastHolderAndComesDownByItselfWhenLeftBehind) {
    start();
    // The wall now has two holders, this call and the notice. Closing the notice releases only
    // one, so the wall stays until its own time runs out.
    windows().wallBackObjOn();
    windows().onMessegeWindow(1, 1, "Hello", "0", "1", "");
    run("wait 2\n tap \"Close\"");
    EXPECT_TRUE(isWallUp());
    run("wait 1.6");
    EXPECT_FALSE(isWallUp());
}

TEST_F(MainWindows, ANewIdleOfferReplacesTheOpenOneAndTheBackKeyCollectsIt) {
    start();
    windows().houtiCoinKakutokuWindow(BigDoubleVKR(500));
    windows().houtiCoinKakutokuWindow(BigDoubleVKR(30));
    run("wait 0.1\n back\n expect-no \"Coins earned\"");
    // Only the second offer is paid: the 500 of the replaced one are neither added nor collected
    // later.
    EXPECT_EQ(DataVIro7::inst().coinExp, 30);
}

TEST_F(MainWindows, TheCarefulNetworkCheckWarnsOnlyWhenTheTimeServerIsOutOfReachToo) {
    start();
    std::vector<int> answers;
    const auto check = [&] { windows().notNetWarning_syousai([&](int answer) { answers.push_back(answer); }); };

    check();
    run("net off");
    check();
    // The warning does not come at once, as the check first has to give up on the time server;
    // eight seconds are enough for that. The answers are 1 for a working network and 0 without
    // one.
    run("expect-no \"Error 710\"\n wait 8\n expect \"Error 710\"");
    EXPECT_EQ(answers, (std::vector{1, 0}));
}

}  // namespace
