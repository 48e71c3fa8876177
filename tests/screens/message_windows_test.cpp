/*
 * Checks how message windows stack, get reused and share the back key. The fixture opens
 * one-button messages and records the text of each one closed through its button or the back key,
 * so tests can compare the order of closing with the order of opening.
 */
#include <gmock/gmock.h>

#include "play/hub/main_tuch_check.h"
#include "screens/framework/android_escape_func.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/widgets/ui_touch_check.h"
#include "support/running_game.h"

namespace {

class MessageWindows : public RunningGame {
protected:
    MessageWindows() { start(); }

    CommonPopWindow& tell(const std::string& text, std::function<void()> then = {}) {
        // Text and follow-up are captured by copy because the callback runs long after this method
        // has returned.
        return OverloadWindowMana::inst->ComMesageButton1("title", text, "close " + text, [=, this] {
            closed.push_back(text);
            if (then) then();
        });
    }

    std::vector<std::string> closed;
};

TEST_F(MessageWindows, TheNewestLiesOnTopEvenInAReusedWindowAndTheBackKeyTakesItFirst) {
    CommonPopWindow& first = tell("first");
    tell("second");
    first.ForceClose();
    // The forced close has freed the first window, and it is used again without its old callback
    // having run. It must now lie above the second one, though it was created earlier.
    EXPECT_EQ(&tell("third"), &first);
    EXPECT_FALSE(MainTuchCheck::inst->IsGameTouch());

    run("wait 0.3\n tap \"close second\"");  // The buttons lie on each other, and the top one takes the tap.
    tell("fourth");
    run("back\n back");
    EXPECT_THAT(closed, testing::ElementsAre("third", "fourth", "second"));
    EXPECT_TRUE(MainTuchCheck::inst->IsGameTouch());
}

TEST_F(MessageWindows, ACallbackCanOpenTheNextMessageInTheSameWindow) {
    tell("first", [this] { tell("second"); });
    // The follow-up opens its message while the first is closing, and that close must not take the
    // new message with it.
    run("back\n expect \"second\"\n back\n expect-no \"second\"");
    EXPECT_THAT(closed, testing::ElementsAre("first", "second"));
}

TEST_F(MessageWindows, AWindowWithoutAHandlerSwallowsTheBackKey) {
    AndroidEscapeFunc::SetFuncNull(tell("stubborn").node());
    // The key must neither close the window nor pass through it to the question about quitting.
    run("back\n expect \"stubborn\"\n expect-no \"Quit the game?\"");
}

TEST_F(MessageWindows, TheQuitWindowTakesTheBackKeyBeforeNewerWindowsAndQuitsOnYes) {
    run("back\n expect \"Quit the game?\"");
    tell("newer");
    // The first back closes the quit window although a newer one is open, the second closes the
    // newer one, and the third asks again.
    run("back\n expect-no \"Quit the game?\"\n expect \"newer\"\n back\n back\n wait 0.3\n tap \"quit\"\n wait 0.1");
    EXPECT_NO_THROW(run("wait 0.2"));
    // The game still runs 0.3 seconds after the tap and has ended by 0.4, when running it further
    // fails.
    EXPECT_THROW(run("wait 0.1"), playtest::Failure);
}

TEST_F(MessageWindows, AnAreaStopsBeingHitWhenItsWindowCloses) {
    UITouchCheck::inst->List = tell("area").node();
    const platform::Vec2 middle{240, 430};
    EXPECT_TRUE(MainTuchCheck::IsBottomMenuAndList(middle));
    run("back");
    // The area is still registered, but its window is closed and no longer counts as hit.
    EXPECT_FALSE(MainTuchCheck::IsBottomMenuAndList(middle));
}

}  // namespace
