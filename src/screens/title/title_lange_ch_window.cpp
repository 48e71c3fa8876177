/*
 * Applies and saves the language that is picked. However the window is closed, Close takes the
 * wall off the title and makes the screen accept taps again.
 */
#include "screens/title/title_lange_ch_window.h"

#include "foundation/text/l.h"
#include "platform/text/label.h"
#include "save/records/data_v_iro13.h"
#include "screens/title/fisrt_start_sceen_camera.h"
#include "screens/title/title_mana.h"

void TitleLangeChWindow::Open() {
    WinActiveTrueAndEscape();
    langSelectWindowTitle->setText(L::gRtx("言語選択"));
}

void TitleLangeChWindow::Close() {
    WinActiveFalse();
    fisrtStartSceenCamera->langWindowCloseButtonOn();
    TitleMana::SetTitleType(TitleMana::TitleType::画面タップ可能);
}

void TitleLangeChWindow::BUTTON_LangeSelect(int n) {
    // Button 2 means kEnglish + 2, so the buttons must stand in the order of the language numbers.
    const int language = L::kEnglish + n;
    lClass->chengLang(language);
    Close();
    DataVIro13::inst().setLange = language;
    DataVIro13::inst().DelaySAVE();
    fisrtStartSceenCamera->langSelectButtonOn();
}
