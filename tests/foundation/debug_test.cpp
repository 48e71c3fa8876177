/*
 * Checks that the debug helpers stay out of a normal run and come on with their switches, and that
 * the frame rate label reports the slowest frame. The fixture counts free rewards by acting as the
 * reward listener. The switches must be set before InitInst(), which applies them.
 */
#include <gmock/gmock.h>

#include "foundation/debug/debug_fps.h"
#include "foundation/debug/debug_func_mana.h"
#include "foundation/debug/debug_mana.h"
#include "platform/log.h"
#include "platform/text/label.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "support/temp_store.h"
#include "support/test_world.h"

namespace {

struct Debugging : testing::Test, TestWorld, VideoRewardListener {
    Debugging() {
        DataVIro81Wrapper::dataLoad_dataRefactoring();
        DebugFuncMana::listener = this;
        switches.ShortcutButtonObj = root().addChild("shortcut");
        // Starts hidden, so a test can tell a button that was switched on from one that was left
        // alone.
        switches.ShortcutButtonObj->setActive(false);
    }

    void RewardCompletedSuccess(bool) override { ++rewards; }

    TempStore store;
    DebugMana& switches = root().add<DebugMana>();
    DebugFuncMana& panel = root().add<DebugFuncMana>();
    int rewards = 0;
};

TEST_F(Debugging, ANormalRunHasNoLogNoShortcutAndNoFreeReward) {
    switches.InitInst();
    frames();
    panel.BUTTON_debug_DougaHousyuGet();
    EXPECT_FALSE(platform::Log::enabled());
    // The button is gone altogether, not just inactive as the fixture left it.
    EXPECT_FALSE(switches.ShortcutButtonObj);
    EXPECT_EQ(rewards, 0);
}

TEST_F(Debugging, TheSwitchesTurnAllOfThemOn) {
    switches.isDebugLogALL = switches.isDebugShortcutButton = true;
    switches.InitInst();
    panel.BUTTON_debug_DougaHousyuGet();
    EXPECT_TRUE(platform::Log::enabled());
    EXPECT_TRUE(switches.ShortcutButtonObj->active());
    EXPECT_EQ(DataVIro81Wrapper::dougaGetMati(), 1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Debugging, TheFrameRateLabelShowsTheWorstOfThreeSamples) {
    auto& label = root().add<platform::Label>("waiting");
    root().add<DebugFPS>().text = &label;
    frames(2);
    // The label keeps its old text until three frames have been measured.
    EXPECT_EQ(label.text(), "waiting");
    frames();
    EXPECT_EQ(label.text(), "FPS : 60.0\n兵士の数 : 0");
    // Makes one frame last 2 / 60 of a second, which is 30 frames per second. The other two run at
    // 60, so neither the average nor the last sample would give 30.0.
    clock.advance(1.0 / 60);
    frames(3);
    EXPECT_THAT(label.text(), testing::StartsWith("FPS : 30.0"));
}

}  // namespace
