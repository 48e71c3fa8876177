/*
 * Leads the player from a question to a yes page or a no page and stores the answer. openPage
 * shows a page and gives the back key that page's way out; each button handler begins with
 * pressed, which removes that entry before another page adds its own. The stored answer later
 * returns as the start mode.
 */
#include "ads/sharing/ouen_window_c.h"

#include "ads/sharing/vkr_sns_mana.h"
#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "play/hub/main_tuch_check.h"
#include "screens/framework/android_escape_func.h"
#include "screens/options/option_mana.h"

void OuenWindowC::onStart() {
    const auto fill = [](auto& labels, std::initializer_list<const char*> keys) {
        auto label = labels.begin();
        // The loop runs over the keys without checking the labels, so a list must not be longer
        // than its array.
        for (const char* key : keys) (*label++)->setText(L::g(key));
    };
    fill(textLabelList1, {"このゲームは面白いですか", "はい！", "いいえ"});
    fill(textLabelList2, {"レビュー", "応援報告"});
    fill(textLabelList3, {"不具合があれば", "応援報告", "閉じる"});
}

void OuenWindowC::ouenWinStart(int startMode) {
    mode = startMode;
    for (platform::Node* page : {win1, winYES, winNO}) page->setActive(false);
    atodeText->setText(L::g(mode == 0 ? "後で" : "閉じる"));
    yesSetumei->setText("\n" + L::g("応援してくれると嬉しい") + "<size=21>\n\n\n" + L::g("不具合があれば") + "</size>");
    openPage(*win1, &OuenWindowC::win1NO);
    MainTuchCheck::inst->AddNotTouchObj(node());
    // Comes after openPage because win1YES removes the back-key entry just added for the question.
    if (mode == 1) win1YES();
}

void OuenWindowC::openPage(platform::Node& page, void (OuenWindowC::*onBack)()) {
    node().setActive(true);
    page.setActive(true);
    AndroidEscapeFunc::AddEscapeFunc(node(), [this, onBack] { (this->*onBack)(); });
}

void OuenWindowC::pressed() {
    AudioMana::ok();
    AndroidEscapeFunc::RemoveEscapeFunc(node());
}

void OuenWindowC::close() {
    for (platform::Node* page : {win1, winYES, winNO}) page->setActive(false);
    node().setActive(false);
}

void OuenWindowC::openReport() {
    close();
    optionMana->optionStart();
    optionMana->BUTTON_Houkoku();
}

void OuenWindowC::win1YES() {
    pressed();
    win1->setActive(false);
    openPage(*winYES, &OuenWindowC::winYES_atode);
}

void OuenWindowC::win1NO() {
    pressed();
    win1->setActive(false);
    openPage(*winNO, &OuenWindowC::winNO_close);
    // Stored as soon as the answer is no, so it holds whichever way the next page is left.
    VKRSnsMana::cVarRebyuOFF(VKRSnsMana::kNever);
}

void OuenWindowC::winYES_rebyu() {
    pressed();
    VKRSnsMana::rebyu();
    close();
}

void OuenWindowC::winYES_houkoku() {
    pressed();
    VKRSnsMana::cVarRebyuOFF(VKRSnsMana::kNever);
    openReport();
}

void OuenWindowC::winYES_atode() {
    pressed();
    // Putting it off in mode 0 allows another prompt; doing so again from mode 1 stores kNever,
    // which getRebyuOK refuses.
    VKRSnsMana::cVarRebyuOFF(mode == 0 ? VKRSnsMana::kLater : VKRSnsMana::kNever);
    close();
}

void OuenWindowC::winNO_houkoku() {
    pressed();
    openReport();
}

void OuenWindowC::winNO_close() {
    pressed();
    close();
}
