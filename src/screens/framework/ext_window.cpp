/*
 * Ties a window's visibility to its entry on the back-key stack, so that the key runs the window's
 * own `Close` while it is open.
 */
#include "screens/framework/ext_window.h"

#include "foundation/audio/audio_mana.h"
#include "platform/scene/node.h"
#include "screens/framework/android_escape_func.h"

void ExtWindow::WinActiveTrueAndEscape() {
    AudioMana::ok();
    node().setActive(true);
    AndroidEscapeFunc::AddEscapeFunc(node(), [this] { Close(); });
}

void ExtWindow::WinActiveFalse() {
    AudioMana::ok();
    node().setActive(false);
    AndroidEscapeFunc::RemoveEscapeFunc(node());
}
