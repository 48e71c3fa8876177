/*
 * Answers whether a press may reach the play field or the bottom menu, judged by what is active at
 * the moment of asking. Windows register as blockers when they open and need not sign off, since
 * IsGameTouch drops the list once none of them is active. Both answers share the check for
 * messages and waiting quests, while the area tests only pass the point to UITouchCheck.
 */
#include "play/hub/main_tuch_check.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "play/hub/main_game.h"
#include "play/quests/kuesuto_mana.h"
#include "screens/framework/all_loading_screen.h"
#include "screens/framework/load_back_canvas.h"
#include "screens/main_windows/window_ui_mana.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/options/option_mana.h"
#include "screens/widgets/ui_touch_check.h"

using platform::Handle;
using platform::Node;
using platform::Vec2;

namespace {

// An empty handle counts as not shown, so it never blocks.
bool isShown(const Handle<Node>& window) {
    return window && window->activeInTree();
}

}  // namespace

void MainTuchCheck::AddNotTouchObj(Handle<Node> window) {
    if (std::ranges::find(blockers_, window) == blockers_.end()) blockers_.push_back(window);
}

void MainTuchCheck::RemoveNotTouchObj(Handle<Node> window) {
    std::erase(blockers_, window);
}

// Not a plain query: finding no active blocker empties the list. A window that is hidden and shown
// again must therefore register anew, or it no longer blocks.
bool MainTuchCheck::IsGameTouch() {
    if (std::ranges::any_of(blockers_, isShown)) return false;
    blockers_.clear();

    if (isMessageOrQuestWaiting() || isShown(optionWindow) || isShown(uiWallBackObj)) return false;
    return !AllLoadingScreen::inst || !AllLoadingScreen::inst->isON;
}

bool MainTuchCheck::IsMenuTouch() const {
    if (!MainGame::inst->gameStartOn || isMessageOrQuestWaiting()) return false;
    if (isShown(MainGame::inst->windowUIMana->optionMana->optionBack)) return false;
    if (isShown(MainGame::inst->windowUIMana->wallBackObj)) return false;
    return !isShown(LoadBackCanvas::inst->node());
}

bool MainTuchCheck::IsBottomMenuAndList(Vec2 point) {
    return UITouchCheck::CheckUI(UITouchCheck::Type::BottomMenuAndList, point);
}

bool MainTuchCheck::IsSkillButtonTouch(Vec2 point) {
    return UITouchCheck::CheckUI(UITouchCheck::Type::SKillButtons, point);
}

bool MainTuchCheck::IsTopJump(Vec2 point) {
    return UITouchCheck::CheckUI(UITouchCheck::Type::TopJump, point);
}

bool MainTuchCheck::isMessageOrQuestWaiting() const {
    if (kuestMana && kuestMana->kuestuStartMati) return true;
    return OverloadWindowMana::inst && OverloadWindowMana::inst->IsActiveComPopWindow();
}
