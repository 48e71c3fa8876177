/*
 * Builds a table that pairs each glyph index with a sprite and an advance, which operator[] then
 * reads. forDamage and forCoins differ in the advances they fill in; both hand them to assemble,
 * which finds each sprite by the name ending that suffixOf gives. The font keeps only pointers, so
 * the sprites must outlive it.
 */
#include "play/effects/digit_font.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "platform/host/assets.h"
#include "platform/render/sprite.h"

namespace {

constexpr int kFirstUnit = GlyphArray::kFirstUnit;
constexpr int kLetterA = GlyphArray::kLetterA;

constexpr int letter(char name) {
    return kLetterA + (name - 'a');
}

std::string suffixOf(int index, DigitFont::Units units) {
    if (index < kFirstUnit) return fmt::format("_{}", index);
    // The letters count from 1, so 'a' is "_e1" and 'z' is "_e26". The underscore keeps "_1" from
    // matching a name that ends in "_e1" or "_11".
    if (index >= kLetterA) return fmt::format("_e{}", index - kLetterA + 1);
    const int unit = index - kFirstUnit;
    return units == DigitFont::Units::Japanese ? fmt::format("_j{}", unit + 1) : fmt::format("_{}", "KMBT"[unit]);
}

}  // namespace

DigitFont DigitFont::forDamage(Sprites sprites, Units units) {
    Advances advances;
    advances.fill(9.25f);
    std::fill_n(advances.begin(), kFirstUnit, 9.7f);
    // The end is exclusive, so this widens only the units, between the digits and the letters. The
    // broad fills come first because the single widths below overwrite them.
    std::fill(&advances[kFirstUnit], &advances[kLetterA], units == Units::Japanese ? 11.25f : 11);
    advances[1] = 7.5f;
    advances[letter('c')] = 8.75f;
    advances[letter('e')] = advances[letter('t')] = 9;
    advances[letter('i')] = advances[letter('l')] = 8;
    advances[letter('j')] = 8.25f;
    return assemble(sprites, units, advances);
}

DigitFont DigitFont::forCoins(Sprites sprites, Units units) {
    Advances advances;
    advances.fill(11.25f);
    std::fill(&advances[kFirstUnit], &advances[kLetterA], 12.5f);
    advances[1] = 8.25f;
    advances[6] = advances[8] = advances[9] = 11.75f;
    advances[letter('c')] = 11;
    advances[letter('f')] = 10.75f;
    advances[letter('i')] = advances[letter('l')] = 7.85f;
    advances[letter('j')] = 8;
    return assemble(sprites, units, advances);
}

const DigitFont::Glyph& DigitFont::operator[](int index) const {
    return glyphs_[std::clamp(index, 0, kGlyphCount - 1)];
}

DigitFont DigitFont::assemble(Sprites sprites, Units units, const Advances& advances) {
    DigitFont font;
    for (int index = 0; index < kGlyphCount; ++index) {
        const std::string suffix = suffixOf(index, units);
        const auto match = std::ranges::find_if(sprites, [&](auto* sprite) { return sprite->name.ends_with(suffix); });
        // Throwing here means that a font which is returned has a sprite at every index.
        if (match == sprites.end()) throw platform::StartupError("a digit font lacks its glyph " + suffix);
        font.glyphs_[index] = {*match, advances[index]};
    }
    return font;
}
