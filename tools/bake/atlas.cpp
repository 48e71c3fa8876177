/*
 * Bakes the sprites of several sheets into padded pages and a tab-separated table. The constructor
 * renders the sprites to tiles, packs the tiles, then pastes them and adds a table row for each;
 * save just writes out what is built by then. Tiles point at sprites inside the sheets, so the
 * sheets must stay in place until the constructor is done.
 */
#include "bake/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace bake {
namespace {

constexpr int kPageSize = Atlas::kPageSize;
constexpr int kPadding = Atlas::kPadding;

struct Tile {
    const Sprite* sprite;
    Picture picture;
    std::size_t page = 0;
    int x = 0, y = 0;
};

struct Extent {
    int width = 0, height = 0;
};

std::string pageName(const std::string& folder, std::size_t page) {
    return fmt::format("{}-{}.png", folder, page);
}

std::vector<Tile> renderTiles(std::span<const Sheet> sheets) {
    std::vector<Tile> tiles;
    std::map<std::string, std::string> locations;
    for (const Sheet& sheet : sheets) {
        for (const Sprite& sprite : sheet.sprites()) {
            // emplace leaves an earlier entry alone, so for a repeated name first->second still
            // tells where it was drawn before, even if that was in another sheet.
            if (const auto [first, isNew] = locations.emplace(sprite.name, sprite.location); !isNew) {
                throw std::runtime_error(
                    fmt::format("{}: \"{}\" is already drawn at {}", sprite.location, sprite.name, first->second));
            }
            // The padding takes 2 pixels on both sides, so 2044 is the limit. pack relies on it:
            // the first tile cannot overrun an empty row, and pages.back() is not reached before
            // there is a page.
            if (std::max(sprite.width, sprite.height) * sprite.scale > kPageSize - 2 * kPadding) {
                throw std::runtime_error(fmt::format("{}: \"{}\" is larger than a page; lower its data-scale",
                                                     sprite.location, sprite.name));
            }
            tiles.push_back({&sprite, sheet.render(sprite)});
        }
    }
    return tiles;
}

/// Places the tiles on shelves, tallest first, and returns how much of each page they use.
std::vector<Extent> pack(std::vector<Tile>& tiles) {
    // The first tile of a shelf is its tallest, so if that one fits on the page, the rest of the
    // shelf does too. Equal heights keep the order of the sheets.
    std::ranges::stable_sort(tiles, std::greater{}, [](const Tile& tile) { return tile.picture.height(); });
    std::vector<Extent> pages;
    int x = 0;
    int shelfTop = 0;
    for (Tile& tile : tiles) {
        const int width = tile.picture.width() + 2 * kPadding;
        const int height = tile.picture.height() + 2 * kPadding;
        if (x + width > kPageSize) {
            x = 0;
            shelfTop = pages.back().height;
        }
        // A page can fill up only when a shelf has just begun, so x is already 0 here.
        if (pages.empty() || shelfTop + height > kPageSize) {
            pages.emplace_back();
            shelfTop = 0;
        }
        tile.page = pages.size() - 1;
        tile.x = x + kPadding;
        tile.y = shelfTop + kPadding;
        x += width;
        pages.back() = {std::max(pages.back().width, x), std::max(pages.back().height, shelfTop + height)};
    }
    return pages;
}

}  // namespace

Atlas::Atlas(std::string folderName, std::span<const Sheet> sheets)
    : folder(std::move(folderName)),
      table("name\tpage\tx\ty\tw\th\twidth\theight\tpivot_x\tpivot_y\tleft\ttop\tright\tbottom\n") {
    std::vector<Tile> tiles = renderTiles(sheets);
    // A page is cut to the extent in use, so the last one may be much smaller than 2048 pixels.
    for (const auto [width, height] : pack(tiles)) pages.emplace_back(width, height);
    for (const auto& [sprite, picture, page, x, y] : tiles) {
        pages[page].paste(picture, x, y, kPadding);
        table += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{:g}\t{:g}\t{:g}\t{:g}\t{:g}\n", sprite->name,
                             pageName(folder, page), x, y, picture.width(), picture.height(), sprite->width,
                             sprite->height, sprite->pivotX, sprite->pivotY, fmt::join(sprite->border, "\t"));
    }
}

void Atlas::save(const std::filesystem::path& directory) const {
    std::filesystem::create_directories(directory);
    for (std::size_t page = 0; page < pages.size(); ++page) pages[page].savePng(directory / pageName(folder, page));
    const auto file = directory / (folder + ".tsv");
    GError* error = nullptr;
    // A page that fails to save throws before this point, which leaves an older table untouched.
    g_file_set_contents(file.c_str(), table.data(), std::ssize(table), &error);
    throwIfSet(error, file);
}

}  // namespace bake
