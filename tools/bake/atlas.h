#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "bake/sheet.h"

namespace bake {

/// The sprites of one folder on as few pages as shelves allow, and the table that tells the game where they are.
struct Atlas {
    static constexpr int kPageSize = 2048;
    static constexpr int kPadding = 2;

    /// Throws if two sprites share a name or one is larger than a page.
    Atlas(std::string folder, std::span<const Sheet> sheets);

    /// Writes `<folder>-N.png` and, last, `<folder>.tsv`.
    void save(const std::filesystem::path& directory) const;

    std::string folder;
    std::vector<Picture> pages;
    std::string table;
};

}  // namespace bake
