/*
 * Fills, shows and closes one window of the pool. init has to come first, since it wipes what the
 * last message left; the setters then change its defaults, and each button ends in closeWith. The
 * title and the two buttons have a plain and a rich label each, of which only one carries the
 * text.
 */
#include "screens/messages/common_pop_window.h"

#include <algorithm>
#include <span>

#include "foundation/audio/audio_mana.h"
#include "platform/random.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "screens/framework/android_escape_func.h"
#include "screens/messages/ico_gra_mana.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/widgets/button_w.h"

using platform::Label;
using platform::Vec2;

namespace {

constexpr int kIdCount = 2147483646;
constexpr float kSmallestText = 8;

bool occursIn(std::string_view text, std::span<const std::string> known) {
    // `text` is looked for inside the known strings, not the other way round. A part of one is
    // enough, and an empty text matches as soon as the list has an entry.
    return std::ranges::any_of(known, [text](const std::string& one) { return one.find(text) != std::string::npos; });
}

/// Gives `text` to one of two labels that lie on each other, and empties the other.
void write(std::string_view text, bool isRich, Label& plain, Label& rich) {
    plain.setText(isRich ? "" : text);
    rich.setText(isRich ? text : "");
}

void writeButton(std::string_view text, Label& plain, Label& rich) {
    // A sprite tag sends the text to the rich label even when it is not a known one.
    const bool hasGlyph = text.find("<sprite=") != std::string_view::npos;
    write(text, hasGlyph || occursIn(text, OverloadWindowMana::RtxButtonStr), plain, rich);
}

}  // namespace

void CommonPopWindow::init() {
    randID = platform::Random::range(0, kIdCount);
    button1func = button2func = closefunc = nullptr;
    node().setActive(true);
    node().moveToFront();

    // The place beside a second button. A message with one button moves it to 0 afterwards.
    placeButton1(110);
    button1->setInteractable(true);
    button1->image()->setAlpha(1);
    // Whoever opens the window turns on the buttons that it uses.
    for (ButtonW* button : {button1, button2, close}) button->node().setActive(false);

    SetWH(540, 500);
    SetXY(0, -50);
    SetIco(28, 28);
    SetLineSpacing(-6.5f);
    SetTextAutoMax(28);
    mainText->setText("");
    mainText->setAlign(platform::Align::TopLeft);
}

void CommonPopWindow::SetTitleText(std::string_view t) {
    write(t, occursIn(t, OverloadWindowMana::RtxTitleStr), *titleText, *titleRtx);
}

void CommonPopWindow::SetButtonText(std::string_view t1, std::optional<std::string_view> t2) {
    writeButton(t1, *button1->buttonText, *button1Rtx);
    // Without `t2` the old label stays, unseen as long as button2 is hidden.
    if (t2) writeButton(*t2, *button2->buttonText, *button2Rtx);
}

void CommonPopWindow::SetIco(float w, float h, const platform::Sprite* sp) {
    icoImage->setSprite(sp ? sp : IcoGraMana::inst->icoBikkuri);
    icoImage->node().rect().setSizeDelta({w, h});
}

void CommonPopWindow::SetTextSize(float size) {
    // init turns automatic sizing on, so it must go off for a fixed size to hold.
    mainText->disableAutoSize();
    mainText->setFontSize(size);
}

void CommonPopWindow::SetTextAutoMax(float max) {
    mainText->setAutoSize(kSmallestText, max);
}

void CommonPopWindow::SetLineSpacing(float lineSpacing) {
    mainText->setLineSpacing(lineSpacing);
}

void CommonPopWindow::SetWH(float w, float h) {
    windowTF->rect().setSizeDelta({w, h});
}

void CommonPopWindow::SetXY(float x, float y) {
    windowTF->setLocalPosition(Vec2{x, y});
}

void CommonPopWindow::placeButton1(float x) {
    button1->node().setLocalPosition(Vec2{x, button1->node().localPosition().y});
}

void CommonPopWindow::offerClose() {
    close->node().setActive(true);
    // The back key already belongs to a button, and that function must go before the cross gets
    // the key.
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    AndroidEscapeFunc::AddEscapeFunc(node(), [this] { BUTTON_close(); });
}

void CommonPopWindow::ForceClose() {
    button1func = button2func = closefunc = nullptr;
    node().setActive(false);
}

void CommonPopWindow::closeWith(Callback chosen) {
    AudioMana::ok();
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    // The window is closed before the callback runs, so the pool may hand it out again for a
    // message that the callback opens. Closing it afterwards would shut that new message.
    ForceClose();
    if (chosen) chosen();
}
