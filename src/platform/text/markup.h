#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace platform {

/// What the tags in force say about a character.
struct CharacterStyle {
    std::optional<float> size;  ///< From `<size=N>`; replaces the base size.
    float share = 1;            ///< From `<size=N%>`; of the base size.
    std::optional<Color> color;
    bool bold = false;
    bool struck = false;
    std::optional<int> icon;  ///< Set on the character that stands for an inline sprite.

    [[nodiscard]] float sizeFor(float baseSize) const { return size.value_or(baseSize * share); }
};

/// A text with its tags taken out: a style for each character.
struct StyledText {
    static constexpr char32_t kIconCharacter = U'\uFFFC';

    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

/// Reads `<size=N>`, `<size=N%>`, `<color=#RGB>` (also 6 and 8 digits, and `red`), `<b>`, `<s>` and
/// `<sprite="VKREmoji" index=N>`. An unclosed tag runs to the end; a broken one stays as text.
[[nodiscard]] StyledText parseMarkup(std::string_view markup);

/// `text` as it stands, tags and all.
[[nodiscard]] StyledText unstyled(std::string_view text);

/// What a reader sees of `markup`, less the inline sprites.
[[nodiscard]] std::string withoutTags(std::string_view markup);

}  // namespace platform
