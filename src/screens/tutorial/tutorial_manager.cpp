/*
 * Guides a new player with one speech bubble, choosing the hint from the state of the game at
 * short intervals. func tests the conditions in order of priority, enter tells whether the hint
 * has changed, and welcome or pointAt fills and places the bubble. The same look locks or unlocks
 * two of the bottom tabs, and finish ends it all by destroying the node.
 */
#include "screens/tutorial/tutorial_manager.h"

#include <utility>

#include "foundation/text/l.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "play/camera/game_camera.h"
#include "play/economy/main_parame_mana.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/main_bottom_ui_mana.h"
#include "screens/hud/main_game_ui.h"
#include "screens/widgets/button_w.h"

using platform::Vec2;

namespace {

constexpr float kInterval = 0.05f;
constexpr int kUnlockFloor = 5;
constexpr double kFirstSoldierPrice = 15;

constexpr Vec2 kWelcomeInWorld{60, 130};
// In canvas units.
constexpr Vec2 kWelcomeSize{380, 170};
constexpr Vec2 kOffsetFromTab{90, 60};
constexpr float kHintHeight = 90;

}  // namespace

void TutorialManager::onFrame() {
    time += platform::Clock::frameTime();
    // At 30 frames a second the sum is 0.033 and then 0.067, so func runs every second frame.
    if (time <= kInterval) return;
    time = 0;
    func();
}

void TutorialManager::func() {
    // A player who has already reset gets no hints at all.
    if (DataVIro81Wrapper::resetTimes() > 0) return finish();

    const int floors = mainC->enemyFloorMana->activeFloorMax;
    const bool hasSoldier = mainC->parameMane->GetMyLVStat(0).lv > 0;
    const MainBottomUIMana& tabs = *mainC->mainGameUIC->mainBottomUIMana;
    unlockTabs(floors >= kUnlockFloor);

    // The first match wins. With 3 floors, a hero at level 2, no soldier and enough coins, the
    // soldier hint is due; with too few coins the bubble hides until they suffice.
    if (floors == 1) {
        welcome();
    } else if (mainC->parameMane->GetHeroLVStat().lv == 1) {
        if (enter(Mode::Hero)) pointAt(*tabs.bottomButton1, "勇者をレベルアップしよう！", 340);
    } else if (!hasSoldier && mainC->mainParaMana->coinIsUP(kFirstSoldierPrice)) {
        if (enter(Mode::Soldier)) pointAt(*tabs.bottomButton2, "兵士を獲得しよう！", 310);
    } else {
        enter(Mode::Hidden);
        // A soldier alone does not end the tutorial: below kUnlockFloor it stays alive, hidden, so
        // that a later look can unlock the tabs.
        if (hasSoldier && floors >= kUnlockFloor) finish();
    }
}

bool TutorialManager::enter(Mode next) {
    if (std::exchange(mode, next) == next) return false;
    // Off first, so that every new hint springs up afresh.
    objRT->setActive(false);
    objRT->setActive(next != Mode::Hidden);
    return true;
}

void TutorialManager::welcome() {
    if (enter(Mode::Welcome)) {
        objText->setText(L::fill(L::gRtx("[0]へようこそ！"), " " + L::gRtx("Quenvale") + " "));
        objRT->rect().setSizeDelta(kWelcomeSize);
    }
    // Done on every look, not just on entry, because the bubble marks a place in the world and
    // must follow the camera.
    objRT->setPosition(mainC->gameCameraC->gameCamera->worldToScreen(kWelcomeInWorld));
}

void TutorialManager::pointAt(const platform::Component& tab, std::string_view key, float width) {
    objText->setText(L::gRtx(key));
    objRT->rect().setSizeDelta({width, kHintHeight});
    // The offset is in canvas units and grows with the canvas: at scale 2, {90, 60} becomes {180,
    // 120}.
    objRT->setPosition(tab.node().rect().world().center() + kOffsetFromTab * mainC->mainUIRT->scale().x);
}

void TutorialManager::unlockTabs(bool unlocked) const {
    const MainBottomUIMana& tabs = *mainC->mainGameUIC->mainBottomUIMana;
    tabs.bottomButton3->setInteractable(unlocked);
    tabs.bottomButton4->setInteractable(unlocked);
}

void TutorialManager::finish() {
    // Needed here too, since a player with resets arrives before func has unlocked anything.
    unlockTabs(true);
    mainC->mainParaMana->tyutoriaruEndFunc();
    node().destroy();
}
