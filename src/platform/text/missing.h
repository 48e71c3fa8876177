#pragma once

#include <string_view>

namespace platform {

/// Notes that `shown` stands in for a text that has no row, so that a label showing it is reported as incomplete.
void reportMissingText(std::string_view shown);

/// True when `text` contains a stand-in that was reported.
[[nodiscard]] bool containsMissingText(std::string_view text);

}  // namespace platform
