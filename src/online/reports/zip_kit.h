#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "platform/codec/zip.h"

/// Zips a folder's own files, without its large or unwanted ones and without links.
struct ZipKit {
    /// Left out is whatever has one of these texts in its path below the folder.
    using Exclusions = std::span<const std::string_view>;

    /// Leaves out files of `limitByte` or more. With `includeRoot` the folder's name leads every entry; an empty
    /// `zipArchive` means "<folder>.zip". False when no archive was written.
    [[nodiscard]] static bool compressDir_SizeLimit(std::filesystem::path sourceDir, int level,
                                                    std::filesystem::path zipArchive, bool includeRoot,
                                                    std::uintmax_t limitByte, Exclusions zyogai);

    [[nodiscard]] static std::vector<platform::ZipEntry> fillLists_SizeLimit(const std::filesystem::path& sourceDir,
                                                                             bool includeRoot, std::uintmax_t limitByte,
                                                                             Exclusions zyogai);
    [[nodiscard]] static bool isZyogai(std::string_view name, Exclusions zyogai);
};
