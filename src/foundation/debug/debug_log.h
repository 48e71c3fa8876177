/*
 * Puts a coloured label before a text and passes it on to the log when the switch for its category
 * is on. The category methods all go through `write`, which tests the build constant and then the
 * switch in `DebugMana`, so a line sent before `DebugMana::InitInst` is dropped, not kept for
 * later.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/debug/debug_mana.h"
#include "platform/scene/world_values.h"

/// Log lines by category, each behind its switch. Unless the build defines VDEBUG, the calls compile to nothing.
class DebugLog {
public:
#ifdef VDEBUG
    static constexpr bool kCompiledIn = true;
#else
    static constexpr bool kCompiledIn = false;
#endif

    static void GameInit(std::string_view text) {
        write(&DebugMana::isDebugLogGameInit, "<color=#4FF>[ゲーム初期化]</color> ", text);
    }
    static void Save(std::string_view text) {
        write(&DebugMana::isDebugLogSave, "<color=#484>[保存]</color> ", text);
    }
    static void WWW(std::string_view text) {
        write(&DebugMana::isDebugLogWWW, "<color=#66F>[WWW]</color> ", text);
    }
    static void ReWWW(std::string_view text) {
        write(&DebugMana::isDebugLogReWWW, "<color=#49F>[ReWWW]</color> ", text);
    }
    static void AD(std::string_view text) {
        write(&DebugMana::isDebugLogAD, "<color=#E94>[広告]</color> ", text);
    }
    static void UpdOrTime(std::string_view text) {
        write(&DebugMana::isDebugLogUpdOrTime, "<color=#EE4>[アップデートor時間取得]</color> ", text);
    }
    static void Other(std::string_view text) {
        write(&DebugMana::isDebugLogOther, "<color=#D6D>[その他]</color> ", text);
    }
    // Shares the switch of `Other`, as `Warning` does, so the three go on and off together.
    static void ScreenLog(std::string_view text) {
        write(&DebugMana::isDebugLogOther, "", text);
    }
    static void Warning(std::string_view text) {
        write(&DebugMana::isDebugLogOther, "<color=#FF0>[警告]</color> ", text);
    }

    static void CheckVDEBUG();

    /// Queues a line until the next `MainThreadLogUpd`.
    static void MainThreadLog(std::string_view text);
    static void MainThreadLogUpd();

private:
    // `gate` names a member, not a value, so the switch is read anew at each call. Callers still
    // build their `text` argument even when nothing is written.
    static void write(bool DebugMana::*gate, std::string_view label, std::string_view text) {
        if (kCompiledIn && DebugMana::isOn(gate)) writeLine(label, text);
    }
    static void writeLine(std::string_view label, std::string_view text);

    static inline std::vector<std::string> mainThreadLogList;
    // Built from the list above, so it must stay declared after it.
    static inline platform::WorldValues ofTheGame{mainThreadLogList};
};
