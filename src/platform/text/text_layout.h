#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/text/text_style.h"

namespace platform {

class Font;
struct Sprite;

/// A text broken into lines and set in a box. Positions are from the box's top left corner, with y up.
struct TextLayout {
    /// A glyph or an inline sprite; with neither, a blank.
    struct Mark {
        const Font* font = nullptr;
        std::uint32_t glyph = 0;
        const Sprite* icon = nullptr;
        std::size_t character = 0;  ///< Its index in the text without tags.
        Vec2 pen{0, 0};             ///< On the baseline.
        float advance = 0;
        float size = 0;
        std::optional<Color> color;
        bool struck = false;
    };

    std::vector<Mark> marks;
    Vec2 extent{0, 0};  ///< Of all the lines, also those that were cut off.
    Vec2 end{0, 0};     ///< Where one more character would stand.
    float fontSize = 0;
    bool overflows = false;  ///< Cut off, outside the box, or broken in the middle of a word.
    bool lacksGlyphs = false;
};

[[nodiscard]] TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace platform
