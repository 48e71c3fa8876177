/*
 * Publishes the scene's debug switches at start-up, reports the build and version in the log, and
 * then settles whether the log and the shortcut button stay.
 */
#include "foundation/debug/debug_mana.h"

#include <fmt/format.h>

#include "foundation/debug/debug_log.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "save/verasion_mana.h"

using platform::Log;

void DebugMana::InitInst() {
    inst = this;

    if (DebugLog::kCompiledIn) {
        DebugLog::CheckVDEBUG();
    } else {
        Log::line("<color=#4CE>VDEBUG : OFF</color>");
    }
    Log::line(fmt::format("Ver:{}", VerasionMana::currentVar));
    if (isDebugDisabledNet) Log::line("<color=#F42>サーバ : OFF</color>");
    // Comes after the lines above so that they are still written when the log stops here.
    if (!isDebugLogALL) {
        Log::line("<color=#4CE>--- LogStop ---</color>");
        Log::setEnabled(false);
    }

    if (!ShortcutButtonObj) return;
    if (isDebugShortcutButton) {
        ShortcutButtonObj->setActive(true);
    } else {
        ShortcutButtonObj->destroy();
    }
}
