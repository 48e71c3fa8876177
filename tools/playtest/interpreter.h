#pragma once

#include <string_view>

#include "platform/codec/json.h"

namespace playtest {

class Playtest;

/// Carries out one command of docs/playtest.md, and answers {"ok":true,...} or {"ok":false,"error":"..."}.
[[nodiscard]] platform::Json interpret(Playtest& test, std::string_view line);

}  // namespace playtest
