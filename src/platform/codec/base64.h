#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Standard Base64, padded, on one line.
[[nodiscard]] std::string toBase64(std::string_view bytes);

/// None for anything that `toBase64` could not have written.
[[nodiscard]] std::optional<std::string> fromBase64(std::string_view text);

}  // namespace platform
