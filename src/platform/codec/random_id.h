#pragma once

#include <cstddef>
#include <string>

namespace platform {

/// Unpredictable bytes from the system; the game's seeded generator is not touched.
[[nodiscard]] std::string randomBytes(std::size_t count);

/// A random (version 4) GUID as 32 lower-case hexadecimal digits, without hyphens.
[[nodiscard]] std::string newGuid();

}  // namespace platform
