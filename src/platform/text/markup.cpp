/*
 * Turns tagged text into code points with a style for each, in one pass. parse offers whatever
 * starts with '<' to applyTag, and text that is no valid tag goes to append as words. Open sizes
 * and colours lie on stacks, while bold and strike are counts; style() combines them whenever
 * something is appended. Characters and styles must stay equal in number, since layout indexes
 * both alike.
 */
#include "platform/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/text/utf8.h"

namespace platform {
namespace {

constexpr float kLargestSize = 1000;

/// Takes `prefix` off the front of `text` if it is there.
bool consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

template <class Number, class... Base>
std::optional<Number> parseWhole(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    // Trailing characters make it fail, so "12px" is not read as 12.
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<Color> parseColor(std::string_view text) {
    if (text == "red" || text == "\"red\"") return Color{1, 0, 0, 1};
    if (!consume(text, "#") || (text.size() != 3 && text.size() != 6 && text.size() != 8)) return std::nullopt;
    // An unsigned type makes from_chars refuse a minus sign after the '#'.
    const auto bits = parseWhole<std::uint32_t>(text, 16);
    if (!bits) return std::nullopt;

    const int width = text.size() == 3 ? 4 : 8;
    const int channels = text.size() == 8 ? 4 : 3;
    const auto channel = [&](int index) {
        const std::uint32_t full = (1u << width) - 1;
        // Channels are read from the highest bits down. For "#F80" each is 4 bits wide: channel 1
        // is 0xF80 >> 4 & 15 = 8, and 8 / 15 equals 0x88 / 255, as if the digit were doubled.
        return static_cast<float>(*bits >> (width * (channels - 1 - index)) & full) / static_cast<float>(full);
    };
    return Color{channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 1};
}

class Parser {
public:
    // Moves the result out, so a parser serves for one text.
    StyledText parse(std::string_view markup) && {
        while (!markup.empty()) {
            const std::size_t close = markup.front() == '<' ? markup.find('>') : markup.npos;
            if (close != markup.npos && applyTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
            } else {
                // The search starts at 1 so that a refused '<' becomes text and the loop moves on.
                // In "<<b>" the tag "<b" is refused, "<" is kept as text, and "<b>" is then read
                // as a tag.
                const std::string_view words = markup.substr(0, markup.find('<', 1));
                append(utf8::decode(words), style());
                markup.remove_prefix(words.size());
            }
        }
        return std::move(text_);
    }

private:
    /// False for a broken tag. Closing what is not open does nothing.
    bool applyTag(std::string_view tag) {
        if (consume(tag, "size=")) return openSize(tag);
        if (consume(tag, "color=")) return openColor(tag);
        if (consume(tag, "sprite=\"VKREmoji\" index=")) return appendIcon(tag);

        if (tag == "b" || tag == "/b") {
            // A count lets tags nest: after "<b><b></b>" the text is still bold. Stopping at 0
            // keeps a stray closing tag from cancelling a later opening one.
            bold_ = tag == "b" ? bold_ + 1 : std::max(bold_ - 1, 0);
        } else if (tag == "s" || tag == "/s") {
            struck_ = tag == "s" ? struck_ + 1 : std::max(struck_ - 1, 0);
        } else if (tag == "/size") {
            if (!sizes_.empty()) sizes_.pop_back();
        } else if (tag == "/color") {
            if (!colors_.empty()) colors_.pop_back();
        } else {
            return false;
        }
        return true;
    }

    bool openSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const auto number = parseWhole<float>(value.substr(0, value.size() - (percent ? 1 : 0)));
        // Written as a negated range so that NaN, which from_chars can return and which fails both
        // comparisons, is refused too.
        if (!number || !(*number >= 0 && *number <= kLargestSize)) return false;
        // The innermost size replaces the outer ones. "50%" inside "<size=40>" is half of the base
        // size, not 20.
        sizes_.push_back(percent ? CharacterStyle{.share = *number / 100} : CharacterStyle{.size = number});
        return true;
    }

    bool openColor(std::string_view value) {
        const auto color = parseColor(value);
        if (color) colors_.push_back(*color);
        return color.has_value();
    }

    bool appendIcon(std::string_view index) {
        CharacterStyle icon = style();
        // A bad index leaves this empty, and the tag then stays as text.
        icon.icon = parseWhole<int>(index);
        if (icon.icon) append({&StyledText::kIconCharacter, 1}, icon);
        return icon.icon.has_value();
    }

    void append(std::u32string_view characters, const CharacterStyle& style) {
        text_.characters += characters;
        // Only the new places get this style; earlier characters keep theirs.
        text_.styles.resize(text_.characters.size(), style);
    }

    [[nodiscard]] CharacterStyle style() const {
        CharacterStyle style = sizes_.empty() ? CharacterStyle{} : sizes_.back();
        if (!colors_.empty()) style.color = colors_.back();
        style.bold = bold_ > 0;
        style.struck = struck_ > 0;
        return style;
    }

    StyledText text_;
    std::vector<CharacterStyle> sizes_;
    std::vector<Color> colors_;
    int bold_ = 0;
    int struck_ = 0;
};

}  // namespace

StyledText parseMarkup(std::string_view markup) {
    return Parser().parse(markup);
}

StyledText unstyled(std::string_view text) {
    StyledText styled{.characters = utf8::decode(text)};
    styled.styles.resize(styled.characters.size());
    return styled;
}

std::string withoutTags(std::string_view markup) {
    std::u32string characters = parseMarkup(markup).characters;
    // Also drops this character where the text itself contains it.
    std::erase(characters, StyledText::kIconCharacter);
    return utf8::encode(characters);
}

}  // namespace platform
