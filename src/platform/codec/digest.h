#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The MD5 digest as 32 upper-case hexadecimal digits. It names things; it protects nothing.
[[nodiscard]] std::string md5Hex(std::string_view bytes);

[[nodiscard]] std::uint32_t crc32(std::string_view bytes);

}  // namespace platform
