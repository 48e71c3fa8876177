#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/stored_value.h"

namespace platform {

/// Tags as bytes: numbers little-endian, texts and collections after a 32-bit count, a value after its type's index.
[[nodiscard]] std::string encodeTags(const Tags& tags);

/// None unless `bytes` is exactly one encoded set of tags.
[[nodiscard]] std::optional<Tags> decodeTags(std::string_view bytes);

}  // namespace platform
