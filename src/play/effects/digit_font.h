#pragma once

#include <array>
#include <span>

#include "foundation/numbers/glyph_array.h"

namespace platform {
struct Sprite;
}

/// The sprites in which floating numbers are written, by the indices of a GlyphArray.
class DigitFont {
public:
    using Sprites = std::span<const platform::Sprite* const>;

    /// Which four units follow the digits: 万億兆京 or KMBT.
    enum class Units { Japanese, International };

    struct Glyph {
        const platform::Sprite* sprite = nullptr;
        float advance = 0;
    };

    /// Each picks its glyphs from `sprites` by the ends of their names, such as "_7", "_j1", "_K" and "_e26".
    [[nodiscard]] static DigitFont forDamage(Sprites sprites, Units units);
    [[nodiscard]] static DigitFont forCoins(Sprites sprites, Units units);

    /// An index outside the font gives its first or its last glyph.
    [[nodiscard]] const Glyph& operator[](int index) const;

private:
    static constexpr int kGlyphCount = GlyphArray::kFirstLetterPair;
    using Advances = std::array<float, kGlyphCount>;

    [[nodiscard]] static DigitFont assemble(Sprites sprites, Units units, const Advances& advances);

    std::array<Glyph, kGlyphCount> glyphs_;
};
