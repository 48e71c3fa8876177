#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace platform {

struct ZipEntry {
    std::filesystem::path file;
    /// The path inside the archive, with "/" between folders.
    std::string name;
};

/// Replaces `archive` with a zip of `entries`. `level` runs from 0 (stored) to 9. A failure leaves no partial archive.
[[nodiscard]] bool writeZip(const std::filesystem::path& archive, std::span<const ZipEntry> entries, int level);

}  // namespace platform
