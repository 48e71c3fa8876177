#pragma once

#include <deque>
#include <map>
#include <tuple>

#include "platform/math.h"
#include "platform/render/texture.h"
#include "platform/text/font.h"

namespace platform {

/// Pictures of glyphs at the very size they are shown, made when first needed and packed into shared textures.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* page = nullptr;  ///< Null for a glyph that leaves no ink.
        Rect texels;
        Rect area;  ///< In pixels from the pen, with y up.
    };

    [[nodiscard]] static GlyphAtlas& shared();

    [[nodiscard]] const Entry& find(const Font& font, const Font::Raster& raster);

    /// Starts afresh once sizes that are no longer shown have piled up. Only between frames.
    void trim();

private:
    [[nodiscard]] Entry pack(const Font::Coverage& coverage);

    std::map<std::tuple<std::uint32_t, float, float, float, const Font*>, Entry> entries_;
    std::deque<Texture> pages_;

    /// Glyphs fill a page in shelves, from the top left.
    struct Cursor {
        std::size_t page = 0;
        int x = 0;
        int y = 0;
        int shelfHeight = 0;
    } cursor_;
};

}  // namespace platform
