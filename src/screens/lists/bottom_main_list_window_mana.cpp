/*
 * Switches the sheet between its lists and closes it, both through ListWindowClick. That call
 * activates the wanted list and the sheet's node, renews the escape handler or reports the close,
 * and then sets the extra controls. It writes currentWindowType last, because the toggle test and
 * the close report need the previous value. The multiplier is separate state: an index that the
 * button steps, and the number looked up from it.
 */
#include "screens/lists/bottom_main_list_window_mana.h"

#include <fmt/format.h>

#include <array>

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "platform/text/label.h"
#include "platform/ui/canvas.h"
#include "screens/boosts/item_kobetu_effect_setumei_on_down_item_list_window.h"
#include "screens/framework/android_escape_func.h"
#include "screens/hud/main_game_ui.h"
#include "screens/lists/list_hero_content_mane.h"
#include "screens/lists/list_kakera_content_mane.h"
#include "screens/lists/list_shop_content_mane.h"
#include "screens/lists/list_soldier_content_mane.h"
#include "screens/lists/shop_crystal_bonus_ui_mana.h"
#include "screens/lists/ui_scroll.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/widgets/button_w.h"

namespace {

constexpr std::array kMultipliers{1, 10, 100, 1000, 5000};

}  // namespace

void BottomMainListWindowMana::GameReset() {
    listHeroContentMane->uiScrollC->reset();
    listSoldierContentMana->uiScrollC->reset();
    listSoldierContentMana->seigen();
    ListWindowClick(WindowType::NoneWindow, false);
}

void BottomMainListWindowMana::ListWindowClick(WindowType winType, bool fromBottomUI) {
    // If the node was deactivated elsewhere, the remembered type is stale. Without this, a click
    // on the same list would count as a second click and leave the sheet closed.
    if (!node().active()) currentWindowType = WindowType::NoneWindow;
    // A click on the open list becomes a close. NoneWindow stays NoneWindow, so closing a closed
    // sheet does not open it.
    if (winType == currentWindowType) winType = WindowType::NoneWindow;

    listHeroContentMane->node().setActive(winType == WindowType::HeroWindow);
    listSoldierContentMana->node().setActive(winType == WindowType::SoldierWindow);
    listKakeraContentMane->node().setActive(winType == WindowType::ItemWindow);
    listShopContentMane->node().setActive(winType == WindowType::ShopWindow);

    // Removed on both paths, so going from one list straight to another does not register a second
    // handler for this node.
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    node().setActive(winType != WindowType::NoneWindow);
    if (node().active()) {
        AndroidEscapeFunc::AddEscapeFunc(node(), [this] { BUTTON_ListClose(); });
    } else {
        // Also runs when nothing was open, and then reports NoneWindow as the closed type.
        mainGaUI->onListClose(false, currentWindowType, fromBottomUI);
    }
    showControlsOf(winType);
    currentWindowType = winType;
}

void BottomMainListWindowMana::showControlsOf(WindowType winType) const {
    const bool items = winType == WindowType::ItemWindow;
    itemHatenaBUttonW->node().setActive(items);
    auto& boostPanel = *itemKobetuEffectSetumeiOnDownItemListWindow;
    items ? boostPanel.OpenCheck() : boostPanel.Close();

    const bool sellsLevels = winType == WindowType::HeroWindow || winType == WindowType::SoldierWindow;
    // In direct mode the rows carry their own bulk buttons, so the multiplier is hidden.
    lvupbairituButtonW->node().setActive(sellsLevels && !isDirectLevelUp());

    winType == WindowType::ShopWindow ? shopCrystalBonusUIMana->Open() : shopCrystalBonusUIMana->Close();
}

void BottomMainListWindowMana::BUTTON_ListClose() {
    AudioMana::ok();
    ListWindowClick(WindowType::NoneWindow, true);
}

void BottomMainListWindowMana::BUTTON_lvupbairitu() {
    // Wraps around: from index 4 (x5000), (4 + 1) % 5 gives 0, which is x1.
    lvupbairituMODE = (lvupbairituMODE + 1) % static_cast<int>(std::size(kMultipliers));
    SetLvupbairitu();
    AudioMana::ok();
}

void BottomMainListWindowMana::SetLvupbairitu() {
    lvupbairitu = kMultipliers[lvupbairituMODE];
    lvupbairituButtonW->buttonRtx->setText(fmt::format("x{}", lvupbairitu));
}

void BottomMainListWindowMana::BUTTON_onListSoubiItemHatena() {
    AudioMana::ok();
    ListWindowClick(WindowType::NoneWindow, false);
    CommonPopWindow& help =
        OverloadWindowMana::inst->ComMesageButton1(L::g("装備アイテム"), L::g_item("setumei2"), L::gRtx("閉じる"));
    help.SetWH(600, 600);
    help.SetTextSize(23 + L::LZ(0, -2, 2, 2, 0, -4, 0, 0));
}

void BottomMainListWindowMana::CanvasRefresh() {
    if (inst) inst->closeButtonCanvas->setSortOrder(inst->closeButtonCanvas->sortOrder());
}

bool BottomMainListWindowMana::IsOpen() {
    return inst && inst->node().active();
}
