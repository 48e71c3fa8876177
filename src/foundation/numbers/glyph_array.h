#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

/// The sprite digits of one number, last glyph first: 0 to 9 are digits, and 10 + u is unit u.
class GlyphArray {
public:
    using value_type = int;
    using const_iterator = const int*;

    static constexpr int kFirstUnit = 10;
    static constexpr int kLetterA = 14;
    /// From here on a unit has two letters and no sprite of its own.
    static constexpr int kFirstLetterPair = 40;

    /// Two groups of four digits, each with a unit of two letters.
    static constexpr std::size_t kCapacity = 12;

    constexpr GlyphArray() = default;
    constexpr GlyphArray(std::initializer_list<int> glyphs) {
        for (const int glyph : glyphs) push_back(glyph);
    }

    constexpr void push_back(int glyph) { glyphs_.at(size_++) = glyph; }

    [[nodiscard]] constexpr std::size_t size() const { return size_; }
    [[nodiscard]] constexpr int operator[](std::size_t index) const { return glyphs_[index]; }
    [[nodiscard]] constexpr const int* begin() const { return glyphs_.data(); }
    [[nodiscard]] constexpr const int* end() const { return glyphs_.data() + size_; }

    bool operator==(const GlyphArray&) const = default;

private:
    std::array<int, kCapacity> glyphs_{};
    std::size_t size_ = 0;
};
