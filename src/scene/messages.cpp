/*
 * Supplies the message layer with its icon set and with the means to make message windows. No
 * window is built up front: OverloadWindowMana is given the building function itself, to be called
 * with a parent node. Each call makes a new CommonPopWindow whose fields point at parts created in
 * that same call.
 */
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/messages/ico_gra_mana.h"
#include "screens/messages/overload_window_mana.h"

namespace scene {

using namespace platform;

namespace {

CommonPopWindow& addMessageWindow(Node& parent) {
    const Window window = addWindow(parent, "message", {540, 500});
    auto& message = window.root.add<CommonPopWindow>();
    message.windowTF = &window.panel;

    Node& ribbon = window.title.node();
    message.titleText = &window.title;
    // The rich title is a child of the plain title's node and fills it, so text in both would
    // print on the same spot.
    message.titleRtx = &addLabel(ribbon, "rich title", Place::fill(), text::kTitle);
    message.icoImage = &addIcon(window.panel, "icon", Place::box(16, -20, 56, 56), sprite("icons/notice"));
    message.mainText = &addLabel(window.body, "text", Place::fill({.bottom = kButtonHeight + 8}), text::kBody);

    message.button1 = &addTextButton(window.body, "button 1", footerButton(110, 208), Tone::Gold);
    message.button2 = &addTextButton(window.body, "button 2", footerButton(-110, 208), Tone::Slate);
    message.close = &addCloseButton(window.panel);
    // These labels are read from the buttons just made, so the two lines must stay below the
    // assignments of button1 and button2.
    message.button1Rtx = message.button1->buttonRtx;
    message.button2Rtx = message.button2->buttonRtx;
    onClick(*message.button1, message, &CommonPopWindow::BUTTON_button1);
    onClick(*message.button2, message, &CommonPopWindow::BUTTON_button2);
    onClick(*message.close, message, &CommonPopWindow::BUTTON_close);
    return message;
}

}  // namespace

void buildMessages(Stage& stage) {
    Node& layer = stage.layer(Layer::Messages);

    auto& icons = stage.add<IcoGraMana>(layer);
    icons.icoBikkuri = &sprite("icons/notice");
    icons.icoDougaGetWindow = &sprite("icons/video_reward");
    icons.icoHoutiCoinWindow = &sprite("icons/idle_coins");
    icons.icoOnInterAdBeforWindow = &sprite("icons/ad_break");
    icons.icoRedTakarabako = &sprite("icons/chest_red");

    stage.add<OverloadWindowMana>(layer).commonPopWindow = addMessageWindow;
}

}  // namespace scene
