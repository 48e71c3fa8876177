/*
 * Writes debug lines to the platform log, holding those from MainThreadLog() until
 * MainThreadLogUpd() runs.
 */
#include "foundation/debug/debug_log.h"

#include <utility>

#include "platform/log.h"

void DebugLog::CheckVDEBUG() {
    if (kCompiledIn) platform::Log::line("<color=#F42>VDEBUG: ON</color>");
}

void DebugLog::MainThreadLog(std::string_view text) {
    if (kCompiledIn) mainThreadLogList.emplace_back(text);
}

void DebugLog::MainThreadLogUpd() {
    // The list is emptied before the first line is written, so each line comes out once.
    for (const std::string& line : std::exchange(mainThreadLogList, {})) platform::Log::line(line);
}

void DebugLog::writeLine(std::string_view label, std::string_view text) {
    platform::Log::line(std::string(label).append(text));
}
