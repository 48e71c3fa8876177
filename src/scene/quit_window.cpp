/*
 * Builds the back key handler and the window that asks whether to leave the game, and points each
 * at the other. The handler lives under the shell root and the window in the quit layer.
 */
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/framework/android_escape_func.h"
#include "screens/framework/game_end_kakunin_window.h"

namespace scene {

using namespace platform;

void buildQuitWindow(Stage& stage) {
    auto& backKey = stage.add<AndroidEscapeFunc>(stage.shell, "back key");
    // The quit window is added below, so the handler asks the stage for this link, while the way
    // back can be set directly.
    stage.link(backKey.mainGame, backKey.endKakuninWindow);

    const Window window = addWindow(stage.layer(Layer::Quit), "quit window", {560, 290});
    window.title.setText("Quenvale");
    auto& quit = stage.add<GameEndKakuninWindow>(window.root);
    quit._AndroidEscapeFunc = &backKey;
    quit.setumeiText = &addLabel(window.body, "question", Place::fill({.bottom = kButtonHeight + 12}), text::kBody);

    // Staying is on the left and leaving on the right; the label pointers must follow the same
    // pairing as the handlers.
    ButtonW& no = addTextButton(window.body, "stay", footerButton(-120), Tone::Slate);
    ButtonW& yes = addTextButton(window.body, "quit", footerButton(120), Tone::Gold);
    quit.noButtonText = no.buttonText;
    quit.yesButtonText = yes.buttonText;
    onClick(no, quit, &GameEndKakuninWindow::BUTTON_endKakuninNO);
    onClick(yes, quit, &GameEndKakuninWindow::BUTTON_endKakuninYES);
}

}  // namespace scene
