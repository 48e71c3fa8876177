/*
 * Fills, shows and closes one reusable pop-up. A caller starts with init, which drops the old
 * callbacks and hides the three buttons, and then adds title, text and buttons; calling init later
 * would wipe them. A tap or the back key ends in choose, which runs the stored callback.
 */
#include "screens/title/title_pop_window.h"

#include <utility>

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "screens/framework/android_escape_func.h"
#include "screens/widgets/button_w.h"

namespace {

void show(ButtonW& button, std::string_view label) {
    button.buttonText->setText(label);
    button.node().setActive(true);
}

}  // namespace

void TitlePopWindow::init(bool setumei, float w, float h, bool closeButtonONOFF) {
    f1 = f2 = closeFunc = nullptr;
    for (ButtonW* choice : {b1, b2, c1}) choice->node().setActive(false);
    rTF->rect().setSizeDelta({w, h});
    setumeiWindow->setActive(setumei);
    node().setActive(true);
    // Binds the back key to the cross. A later button call with its escape flag replaces that
    // binding, as bindBackKey removes the old one first.
    closeButton(closeButtonONOFF);
}

void TitlePopWindow::closeButton(bool t) {
    closeObj->setActive(t);
    bindBackKey(t ? Callback{[this] { closeButonON(); }} : nullptr);
}

void TitlePopWindow::title(std::string_view text) {
    titleText->setText(text.empty() ? L::gRtx("Quenvale") : text);
}

void TitlePopWindow::setumei(std::string_view text) {
    setumeiText->setText(text);
}

void TitlePopWindow::button(std::string_view s1, Callback first, std::string_view s2, Callback second,
                            bool setF2Escape) {
    show(*b1, s1);
    show(*b2, s2);
    f1 = std::move(first);
    f2 = std::move(second);
    if (f2 && setF2Escape) bindBackKey([this] { b2ButtonON(); });
}

void TitlePopWindow::button(std::string_view s1, Callback only, bool setF1Escape) {
    show(*c1, s1);
    f1 = std::move(only);
    if (f1 && setF1Escape) bindBackKey([this] { c1ButtonON(); });
}

void TitlePopWindow::closeButonON() {
    AudioMana::ok();
    // Hidden before the callback runs, so a callback that calls init again leaves the window
    // showing.
    node().setActive(false);
    choose(closeFunc);
}

void TitlePopWindow::bindBackKey(Callback func) {
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    AndroidEscapeFunc::AddEscapeFunc(node(), std::move(func));
}

void TitlePopWindow::choose(Callback chosen) {
    // Unbound before the call, so that a back key bound by the callback itself survives.
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    if (chosen) chosen();
}
