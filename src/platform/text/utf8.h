#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Lengths and cuts that count characters, not bytes. A malformed sequence reads as U+FFFD.
namespace platform::utf8 {

[[nodiscard]] std::size_t length(std::string_view text);

/// Up to `count` characters from character `first` on; empty when the text ends before that.
[[nodiscard]] std::string substring(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

[[nodiscard]] std::u32string decode(std::string_view text);
[[nodiscard]] std::string encode(std::u32string_view characters);

}  // namespace platform::utf8
