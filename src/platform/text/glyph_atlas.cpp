/*
 * Keeps one picture for each mix of glyph, size, outline, shift and font, rasterised on first
 * request. find hands a miss to pack, which copies the coverage in at a cursor that moves along a
 * shelf, then down to a new shelf, then to a new page. trim forgets the entries, so references
 * from find end there, but keeps the pages for reuse.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>

namespace platform {
namespace {

// Small pages, since one new glyph sends its whole page to the graphics card again.
constexpr int kPageSize = 512;
constexpr std::size_t kMostPages = 24;
/// A clear rim around each glyph, which filtering may reach into.
constexpr int kRim = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::find(const Font& font, const Font::Raster& raster) {
    const auto [entry, isNew] = entries_.try_emplace({raster.glyph, raster.size, raster.outline, raster.shift, &font});
    // A glyph without ink is stored as an empty entry, so it is not rasterised again.
    if (isNew) entry->second = pack(font.rasterise(raster));
    return entry->second;
}

void GlyphAtlas::trim() {
    if (cursor_.page < kMostPages) return;
    entries_.clear();
    cursor_ = {};
    // White with no alpha: pack writes alpha alone, and leaves the rim as it finds it.
    for (Texture& page : pages_) std::ranges::fill(page.edit().pixels, Pixel{255, 255, 255, 0});
}

GlyphAtlas::Entry GlyphAtlas::pack(const Font::Coverage& coverage) {
    const int width = coverage.width + 2 * kRim;
    const int height = coverage.height + 2 * kRim;
    if (coverage.values.empty() || width > kPageSize || height > kPageSize) return {};

    if (cursor_.x + width > kPageSize) cursor_ = {.page = cursor_.page, .y = cursor_.y + cursor_.shelfHeight};
    if (cursor_.y + height > kPageSize) cursor_ = {.page = cursor_.page + 1};
    // After a trim the page already exists. A deque keeps the entries' page pointers valid as it
    // grows.
    if (cursor_.page == pages_.size()) pages_.emplace_back(Picture(kPageSize, kPageSize, {255, 255, 255, 0}));

    Texture& page = pages_[cursor_.page];
    Picture& picture = page.edit();
    auto value = coverage.values.begin();
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) picture.at(cursor_.x + kRim + x, cursor_.y + kRim + y).a = *value++;
    }

    const Vec2 corner(cursor_.x, cursor_.y);
    const Vec2 size(width, height);
    const Vec2 bottomLeft(coverage.left - kRim, coverage.top + kRim - height);
    cursor_.x += width;
    cursor_.shelfHeight = std::max(cursor_.shelfHeight, height);
    return {&page, Rect::between(corner, corner + size), Rect::between(bottomLeft, bottomLeft + size)};
}

}  // namespace platform
