#pragma once

#include <string>
#include <string_view>

namespace platform {

/// UTF-8 text as little-endian UTF-16 bytes, without a byte-order mark. What is malformed becomes U+FFFD.
[[nodiscard]] std::string toUtf16Bytes(std::string_view text);

/// The reverse of `toUtf16Bytes`. A lone surrogate or an odd last byte becomes U+FFFD.
[[nodiscard]] std::string fromUtf16Bytes(std::string_view bytes);

}  // namespace platform
