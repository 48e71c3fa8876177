/*
 * Shows the quit question and hands a yes to `AndroidEscapeFunc`, which saves and counts down to
 * the quit.
 */
#include "screens/framework/game_end_kakunin_window.h"

#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "play/hub/main_tuch_check.h"
#include "screens/framework/android_escape_func.h"

void GameEndKakuninWindow::Open() {
    WinActiveTrueAndEscape();
    // An empty optional differs from every number, so the first opening always writes the labels;
    // later ones do so only after a change of language.
    if (tempLangeCountry != L::gcountryNum) {
        tempLangeCountry = L::gcountryNum;
        setumeiText->setText(L::gRtx("ゲームを終了しますか"));
        yesButtonText->setText(L::g("はい"));
        noButtonText->setText(L::g("いいえ"));
    }
    if (MainTuchCheck::inst) MainTuchCheck::inst->AddNotTouchObj(node());
}

void GameEndKakuninWindow::Close() {
    WinActiveFalse();
    if (MainTuchCheck::inst) MainTuchCheck::inst->RemoveNotTouchObj(node());
}

void GameEndKakuninWindow::BUTTON_endKakuninYES() {
    _AndroidEscapeFunc->EndON();
}
