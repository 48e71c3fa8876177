/*
 * Drives the title screen of a running game with scripted taps, key presses and waits, and checks
 * what is on screen or how far FirstLoad has come. The fixtures launch the game in their
 * constructors, so a test body begins with the title already up. Pop-ups are raised by direct
 * calls and then answered by script.
 */
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "play/startup/first_load.h"
#include "screens/title/fisrt_start_sceen_camera.h"
#include "screens/title/title_mana.h"
#include "screens/title/title_pop_window.h"
#include "serverlink/info/app_upd_app_new_mess.h"
#include "serverlink/info/notice_windows.h"
#include "support/running_game.h"

namespace {

class Title : public RunningGame {
protected:
    explicit Title(std::string locale = "en_US") : RunningGame(std::move(locale)) { run("launch\n wait 2.3"); }

    static NoticeWindows& notices() { return *AppUpd_AppNew_Mess::inst->windows; }
};

class JapaneseTitle : public Title {
protected:
    JapaneseTitle() : Title("ja_JP") {}
};

TEST_F(Title, NothingOfItOutlivesTheTap) {
    run("tap 270 500\n wait 1.6\n expect-no \"TAP TO START\"\n expect-no \"Backup\"");
    // Looks at whatever the main camera can see, so a title sprite left behind in view fails the
    // test even if the texts are gone.
    for (const auto* shown : platform::SpriteRenderer::within(platform::Camera::main()->view())) {
        EXPECT_FALSE(shown->sprite()->name.starts_with("title/")) << shown->sprite()->name;
    }
    EXPECT_FALSE(notices().hasTitlePopWindow());
}

TEST_F(Title, TheBackKeyOffersToQuitBeforePlayHasWoken) {
    run("back\n wait 0.1\n expect \"Quit the game?\"\n tap \"No\"\n wait 0.1\n expect-no \"Quit the game?\"");
    run("tap 270 500\n wait 1.6\n expect-no \"TAP TO START\"");
}

TEST_F(Title, ADemandForAnUpdateCannotBeGotPast) {
    int presses = 0;
    notices().showTitleDemand("Please update", {"Store", [&] { ++presses; }});
    run("wait 0.3\n back\n tap 270 100\n tap \"Store\"\n wait 0.5\n expect \"Please update\"");
    find<TitleMana>().BUTTON_LangeChange();

    // Only the tap on Store counts: neither the back key nor the tap elsewhere ran the button.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(find<FirstLoad>().mode(), FirstLoad::Mode::AwaitingTap);
    EXPECT_EQ(TitleMana::GetTitleType(), TitleMana::TitleType::画面タップ可能);
}

TEST_F(Title, TheBackKeyDeclinesAnOffer) {
    // The button's own action fails the test, so the back key has to take the refusing answer.
    notices().showTitleOffer("A new game", {"Look", [] { ADD_FAILURE(); }}, "Later");
    run("wait 0.3\n back\n wait 0.1\n expect-no \"A new game\"\n tap 270 500\n wait 0.1");
    EXPECT_EQ(find<FirstLoad>().mode(), FirstLoad::Mode::FadingOut);
}

TEST_F(Title, APopUpsButtonMaySetUpTheNextPopUp) {
    auto& window = find<TitlePopWindow>();
    // Forty characters are more than std::string usually stores in place, so the callback reads
    // heap memory after calling init on the very window that runs it.
    const std::string result(40, 'x');
    window.init(false, 180);
    window.button(
        "Next",
        [&window, result] {
            window.init(true, 400);
            window.setumei(result);
        },
        true);

    // Back acts as Next on the first pop-up, set up with false, and closes the second, set up with
    // true.
    run("wait 0.3\n back\n wait 0.1\n expect \"" + result + "\"\n expect-no \"Next\"");
    run("back\n wait 0.1");
    EXPECT_FALSE(window.node().active());
}

TEST_F(JapaneseTitle, HasItsOwnLogoAndNoLanguageButton) {
    const auto& art = find<FisrtStartSceenCamera>();
    EXPECT_EQ(art.logoImage->sprite()->name, "title/logo_ja");
    run("expect \"バックアップ\"\n expect-no \"言語選択\"");
}

}  // namespace
