/*
 * Finds sprites by name in tables that are read a folder at a time. The first lookup in a folder
 * parses its table into one static Library, which owns the sprites and the textures of their
 * pages. Both live in maps whose entries never move, so the pointers handed out, and those from
 * sprite to page, stay valid as tables are added.
 */
#include "platform/render/sprite.h"

#include <fstream>
#include <functional>
#include <locale>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "platform/host/assets.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

/// The sprites of every folder that has been asked for.
class Library {
public:
    const Sprite* find(std::string_view name) {
        // "tower/brick" belongs to the folder "tower"; a name without a slash is its own folder.
        const std::string_view folder = name.substr(0, name.find('/'));
        if (!folders_.contains(folder)) readTable(*folders_.emplace(folder).first);
        const auto found = sprites_.find(name);
        return found == sprites_.end() ? nullptr : &found->second;
    }

private:
    // A table that cannot be opened counts as an empty one, so its sprites are simply not found.
    void readTable(const std::string& folder) {
        const std::filesystem::path file = assetPath("art/" + folder + ".tsv");
        std::ifstream table(file);
        std::string row;
        std::getline(table, row);  // The header.
        for (int line = 2; std::getline(table, row); ++line) {
            if (!readRow(row)) throw StartupError(fmt::format("{}: line {} is malformed", file.string(), line));
        }
    }

    bool readRow(const std::string& row) {
        std::istringstream cells(row);
        // Numbers must read the same whatever the user's locale, with a point for decimals.
        cells.imbue(std::locale::classic());
        Sprite sprite;
        std::string page;
        auto& [x, y, width, height] = sprite.texels;
        auto& [left, top, right, bottom] = sprite.border;
        cells >> sprite.name >> page >> x >> y >> width >> height >> sprite.size.x >> sprite.size.y >> sprite.pivot.x >>
            sprite.pivot.y >> left >> top >> right >> bottom;
        // Once one cell fails to parse, the later ones fail too, so a single check covers the row.
        if (!cells || sprite.size.x <= 0 || sprite.size.y <= 0) return false;

        // From the top edge to the bottom edge, as y points up: in a sprite 100 high, 30 becomes
        // 70.
        sprite.pivot.y = sprite.size.y - sprite.pivot.y;
        // Rows that name the same page share one texture.
        sprite.page = &pages_.try_emplace(page, assetPath("art/" + page)).first->second;
        sprites_.emplace(sprite.name, sprite);
        return true;
    }

    std::set<std::string, std::less<>> folders_;
    std::map<std::string, Texture> pages_;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace

// For art that has to exist; findSprite gives null for an unknown name instead.
const Sprite& sprite(std::string_view name) {
    const Sprite* found = findSprite(name);
    if (!found) throw StartupError(fmt::format("the baked art has no sprite \"{}\"", name));
    return *found;
}

const Sprite* findSprite(std::string_view name) {
    static Library library;
    return library.find(name);
}

}  // namespace platform
