/*
 * Checks in the running game how a reset ends the tutorial, and when the top-floor sign shows,
 * hides and reacts to touch. State is set straight in the save records or by calling components,
 * and a short scripted wait then lets the game's frames pick it up.
 */
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "play/economy/main_parame_mana.h"
#include "play/floors/enemy_floor_manager.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/main_bottom_ui_mana.h"
#include "screens/tutorial/top_floor_logo.h"
#include "screens/widgets/button_w.h"
#include "support/running_game.h"

namespace {

class Tutorial : public RunningGame {
protected:
    bool tabsAreLocked() {
        const auto& tabs = find<MainBottomUIMana>();
        // True only while both tabs refuse presses; one open tab is enough to make it false.
        return !tabs.bottomButton3->interactable() && !tabs.bottomButton4->interactable();
    }
};

TEST_F(Tutorial, AResetEndsIt) {
    start();
    EXPECT_TRUE(tabsAreLocked());
    EXPECT_FALSE(find<MainParameMana>().tyutoriaruEnd);

    DataVIro81Wrapper::setResetTimes(1);
    run("wait 0.1\n expect-no \"Welcome\"");
    EXPECT_FALSE(tabsAreLocked());
    EXPECT_TRUE(find<MainParameMana>().tyutoriaruEnd);
}

class TopFloorSign : public RunningGame {
protected:
    /// Shows the sign, and brings it down to the middle of the screen.
    TopFloorLogo& reachTheTop() {
        // One below the constant already counts as the top floor.
        DataVIro81Wrapper::setBestFloor(EnemyFloorManager::zissouFloor_okFloor - 1);
        auto& sign = find<TopFloorLogo>();
        sign.OnMyTopFloor();
        // The script taps at fixed screen points, so the sign has to sit in the camera's middle
        // for 270 480 to hit it.
        sign.node().setPosition(platform::Camera::main()->node().position());
        run("wait 1.6");
        return sign;
    }
};

TEST_F(TopFloorSign, ShowsOnlyWhileTheRunStandsAtTheTop) {
    start();
    find<TopFloorLogo>().OnMyTopFloor();
    EXPECT_FALSE(find<TopFloorLogo>().node().active());

    // The second round shows that a reset hides the sign without keeping it from showing again.
    for (int round = 0; round < 2; ++round) {
        const TopFloorLogo& sign = reachTheTop();
        EXPECT_TRUE(sign.node().active());
        EXPECT_EQ(sign.sr->sprite(), sign.engSP);

        find<MainParameMana>().start2GameReset();
        run("wait 0.1");
        EXPECT_FALSE(sign.node().active());
    }
}

TEST_F(TopFloorSign, OnlyAWholeTapOpensTheClosingMessage) {
    start();
    const TopFloorLogo& sign = reachTheTop();
    const platform::Color idle = sign.sr->color();

    run("press 270 480\n wait 0.1");
    EXPECT_LT(sign.sr->color().r, idle.r);
    // Sliding off before the release cancels the tap and gives back the idle colour.
    run("move 480 480\n wait 0.1\n release\n wait 0.1\n expect-no \"You reached the top\"");
    EXPECT_EQ(sign.sr->color(), idle);

    run("tap 270 480\n wait 0.3\n expect \"Thank you for playing Quenvale\"");
}

}  // namespace
