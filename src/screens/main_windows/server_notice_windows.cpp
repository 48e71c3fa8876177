/*
 * Shows the server's notices in one of two places. The title notices go through openOnTitle, which
 * resets the pop-up and fills in the text before the caller adds its button, while showMessage
 * opens a message window from the pool.
 */
#include "screens/main_windows/server_notice_windows.h"

#include <utility>

#include "screens/hud/main_game_ui.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/title/title_pop_window.h"

void ServerNoticeWindows::showTitleDemand(const std::string& text, Button button) {
    openOnTitle(text).button(button.label, std::move(button.action), false);
}

void ServerNoticeWindows::showTitleOffer(const std::string& text, Button accept, const std::string& closeLabel) {
    TitlePopWindow& window = openOnTitle(text);
    window.button(
        accept.label, std::move(accept.action), closeLabel, [&window] { window.closeButonON(); }, true);
}

void ServerNoticeWindows::showMessage(const std::string& text, Button button) {
    // Without a pool the message is dropped, and the button's action never runs.
    if (auto* messages = OverloadWindowMana::inst) {
        messages->ComMesageButton1({}, text, button.label, std::move(button.action));
    }
}

void ServerNoticeWindows::CloseBotMainListWindow() {
    MainGameUI::CloseBotMainListWindow();
}

TitlePopWindow& ServerNoticeWindows::openOnTitle(const std::string& text) {
    // The handle must be set here, which hasTitlePopWindow tells beforehand.
    TitlePopWindow& window = *titlePopWindow;
    window.init(true, kTitlePopHeight, false);
    window.title({});
    window.setumei(text);
    return window;
}
