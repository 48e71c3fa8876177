/*
 * Runs the tab bar, whose four buttons share one path through `toggle`, and its two badges.
 * `MainGameUI::onFrame` passes `UPD` the time gathered since its last call, and the badges are
 * checked again only after 1.1 s of it. The captions are written once, on start.
 */
#include "screens/hud/main_bottom_ui_mana.h"

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "play/hub/main_game.h"
#include "play/hub/main_tuch_check.h"
#include "progression/stats/parame_mane.h"
#include "screens/hud/main_game_ui.h"
#include "screens/lists/bottom_main_list_window_mana.h"
#include "screens/widgets/button_w.h"

using WindowType = BottomMainListWindowMana::WindowType;

namespace {

constexpr float kBadgePeriod = 1.1f;

void toggle(BottomMainListWindowMana& lists, WindowType list) {
    // Tested before the click sound, so a tap on a locked menu is silent.
    if (!MainTuchCheck::inst->IsMenuTouch()) return;
    AudioMana::ok();
    // The flag sets a tap on the bar apart from `MainGameUI::CloseBotMainListWindow`, which passes
    // false.
    lists.ListWindowClick(list, /*fromBottomUI=*/true);
}

}  // namespace

void MainBottomUIMana::UPD(float dTime) {
    bikkuriUpadateTime += dTime;
    if (bikkuriUpadateTime < kBadgePeriod) return;
    // Starts from zero and drops any excess, so one long frame leads to one check, not several.
    bikkuriUpadateTime = 0;

    ParameMane& levels = *mainGameUI->mainC->parameMane;
    heroBikkuri->setActive(levels.heroBikkuriyouKakunin());
    soldierBikkuri->setActive(levels.soldierBikkuriyouKakunin());
}

void MainBottomUIMana::BUTTON_HeroWindow() {
    toggle(*bottomMainListWindowMana, WindowType::HeroWindow);
}

void MainBottomUIMana::BUTTON_SoldierWindow() {
    toggle(*bottomMainListWindowMana, WindowType::SoldierWindow);
}

void MainBottomUIMana::BUTTON_ItemWindow() {
    toggle(*bottomMainListWindowMana, WindowType::ItemWindow);
}

void MainBottomUIMana::BUTTON_ShopWindow() {
    toggle(*bottomMainListWindowMana, WindowType::ShopWindow);
}

void MainBottomUIMana::onStart() {
    bottomButton1->buttonRtx->setText(L::gRtx("yuupawa"));
    bottomButton2->buttonRtx->setText(L::gRtx("兵士"));
    bottomButton3->buttonRtx->setText(L::gRtx("装備アイテムn"));
    bottomButton4->buttonRtx->setText(L::gRtx("ショップ"));
}
