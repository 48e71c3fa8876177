/*
 * Builds the dark wall behind the main windows and the server notice, and hands both to
 * WindowUIMana. MainTuchCheck receives the same wall node as that manager, so the two share one
 * active flag. MainTuchCheck is fetched from the stage, so an earlier builder has to have added
 * it.
 */
#include "play/hub/main_tuch_check.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/main_windows/window_ui_mana.h"
#include "screens/messages/massage_window.h"

namespace scene {

using namespace platform;

namespace {

Node& addBackWall(Node& layer) {
    Image& wall = addPanel(layer, "back wall", Place::fill(), color::kVeil);
    // Index 0 puts the wall behind its siblings in the window layer, including those of earlier
    // builders. Left at the end, it would cover them once shown.
    wall.node().setSiblingIndex(0);
    wall.node().setActive(false);
    return wall.node();
}

MassageWindow& addServerNotice(Stage& stage, WindowUIMana& windows) {
    const Window window = addWindow(stage.layer(Layer::Windows), "server notice", {620, 520});
    window.veil.setAlpha(0);  // It stands on the back wall.
    localised(window.title, "お知らせ");

    auto& notice = stage.add<MassageWindow>(window.root);
    Node& well = addImage(window.body, "well", Place::fill({.bottom = kButtonHeight + 20}), sprite("ui/well")).node();
    notice.setumeiText = &addLabel(well, "text", Place::fill({20, 16, 20, 16}), text::kBody);

    // Centres at 142 and -142 with a width of 272 leave 6 on each side of the middle, a gap of 12.
    ButtonW& yes = addTextButton(window.body, "notice yes", footerButton(142, 272), Tone::Gold);
    ButtonW& no = addTextButton(window.body, "notice no", footerButton(-142, 272), Tone::Slate);
    notice.yesText = yes.buttonText;
    notice.noText = no.buttonText;
    notice.noButtonObj = &no.node();
    onClick(yes, windows, &WindowUIMana::messegeWindowClose);
    onClick(no, windows, &WindowUIMana::messegeWindowNo);
    return notice;
}

}  // namespace

void buildMainWindows(Stage& stage) {
    auto& windows = stage.add<WindowUIMana>(stage.game, "main windows");
    stage.link(windows.mainC);
    stage.link(windows.optionMana, windows.autoHuinOpWindowC, windows.takarabakoWindow, windows.goldTakarabakoWindow);
    windows.wallBackObj = &addBackWall(stage.layer(Layer::Windows));
    windows.massageWindowC = &addServerNotice(stage, windows);
    stage.get<MainTuchCheck>().uiWallBackObj = windows.wallBackObj;
}

}  // namespace scene
