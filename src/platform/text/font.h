#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace platform {

/// Chooses the regional forms of Chinese characters and the rules for breaking lines: "ja", "zh-CN", "zh-TW", "ko" or
/// any other language tag. Every label follows at once.
void setTextLocale(std::string_view locale);
[[nodiscard]] const std::string& textLocale();

/// One weight of one regional face of Noto Sans CJK.
class Font {
public:
    /// Lengths are in ems.
    struct Glyph {
        std::uint32_t id = 0;  ///< 0 where the font lacks the character.
        std::size_t character = 0;
        float advance = 0;
        Vec2 offset{0, 0};
    };

    /// Which picture of a glyph to make. Lengths are in pixels.
    struct Raster {
        std::uint32_t glyph = 0;
        float size = 0;
        float outline = 0;  ///< How far the shape is grown.
        float shift = 0;    ///< To the right, by less than a pixel.
    };

    /// How much of each pixel a glyph covers, row by row from the top.
    struct Coverage {
        int left = 0;  ///< Of the first column, from the pen.
        int top = 0;   ///< Of the first row, above the baseline.
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> values;
    };

    /// The face for the text locale. Throws StartupError when it is not installed.
    [[nodiscard]] static const Font& current(bool bold);

    Font(const std::string& family, bool bold);
    ~Font();

    [[nodiscard]] std::vector<Glyph> shape(std::u32string_view characters) const;
    [[nodiscard]] Coverage rasterise(const Raster& raster) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace platform
