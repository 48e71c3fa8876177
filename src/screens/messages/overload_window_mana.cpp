/*
 * Lends out message windows from a pool that grows when all of them are in use. open resets a
 * window and fills in what the messages have in common; the public calls then add their buttons
 * and tie the back key to one of them. The reference they return is for shaping this one message,
 * since a closed window goes to the next caller.
 */
#include "screens/messages/overload_window_mana.h"

#include <algorithm>

#include "foundation/text/l.h"
#include "platform/text/label.h"
#include "screens/framework/android_escape_func.h"
#include "screens/widgets/button_w.h"

CommonPopWindow& OverloadWindowMana::ComMesageButton1(std::string_view title, std::string_view main,
                                                      std::string_view button1, Callback func1) {
    CommonPopWindow& window = open(title, main, std::move(func1));
    window.SetButtonText(button1, std::nullopt);
    window.placeButton1(0);
    // The back key acts as a press of the only button, so `func1` runs then too.
    AndroidEscapeFunc::AddEscapeFunc(window.node(), [&window] { window.BUTTON_button1(); });
    return window;
}

CommonPopWindow& OverloadWindowMana::ComMesageButton2_EscapeButton2(std::string_view title, std::string_view main,
                                                                    std::string_view button1, std::string_view button2,
                                                                    Callback func1, Callback func2) {
    CommonPopWindow& window = open(title, main, std::move(func1));
    window.SetButtonText(button1, button2);
    window.button2func = std::move(func2);
    window.button2->node().setActive(true);
    // Here the back key runs `func2`, never `func1`.
    AndroidEscapeFunc::AddEscapeFunc(window.node(), [&window] { window.BUTTON_button2(); });
    return window;
}

CommonPopWindow& OverloadWindowMana::GetPoolComPopWin() {
    for (CommonPopWindow* window : commonPopWindowPoolList) {
        if (!window->node().active()) return *window;
    }
    return *commonPopWindowPoolList.emplace_back(&commonPopWindow(node()));
}

bool OverloadWindowMana::IsActiveComPopWindow() const {
    return std::ranges::any_of(commonPopWindowPoolList,
                               [](const auto* window) { return window->node().activeInTree(); });
}

void OverloadWindowMana::onWake() {
    inst = this;
    constexpr std::array kButtonKeys{"はい", "はい！", "閉じる", "いいえ", "獲得", "開始", "参加しない"};
    // RtxButtonStr needs room for every key. CommonPopWindow picks the rich label by these
    // strings, so a new rich button text belongs in this list.
    std::ranges::transform(kButtonKeys, RtxButtonStr.begin(), L::gRtx);
    RtxTitleStr = {L::gRtx("古の魔石")};
}

CommonPopWindow& OverloadWindowMana::open(std::string_view title, std::string_view main, Callback func1) {
    CommonPopWindow& window = GetPoolComPopWin();
    // Has to precede the rest, as it clears the text and the callbacks and hides the buttons.
    window.init();
    window.SetTitleText(title);
    window.mainText->setText(main);
    window.button1func = std::move(func1);
    window.button1->node().setActive(true);
    return window;
}
