#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Deflates `bytes` into a zlib stream, which carries its own checksum. `level` runs from 0 (stored) to 9.
[[nodiscard]] std::string compress(std::string_view bytes, int level);

/// None for a stream that is damaged or cut off, or that would grow beyond `sizeLimit` bytes.
[[nodiscard]] std::optional<std::string> decompress(std::string_view stream, std::size_t sizeLimit = 16 << 20);

}  // namespace platform
