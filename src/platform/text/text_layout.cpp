#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include <fmt/format.h>
#include <linebreak.h>

#include "platform/render/sprite.h"
#include "platform/text/font.h"
#include "platform/text/markup.h"

namespace platform {
namespace {

// In ems. The font's own line is half as tall again as its letters, which wastes a phone's screen.
constexpr float kAscent = 0.97f;
constexpr float kDescent = 0.23f;
constexpr float kLineGap = 0.12f;
constexpr float kTabStop = 2;
constexpr float kIconAdvance = 1.2f;

constexpr float kAutoSizeStep = 0.5f;
/// The fewest characters that the wrapped last line of a Chinese or Japanese paragraph holds: fewer look left behind.
constexpr std::size_t kShortestLastLine = 4;
/// What a text may exceed its box by and still fit, so that a box of the measured size is large enough.
constexpr float kSlack = 0.05f;

enum class Break { Never, Allowed, Forced };

/// A glyph, a sprite or a blank before it has a size or a place.
struct Cell {
    char32_t character = 0;
    CharacterStyle style;
    const Font* font = nullptr;
    Font::Glyph glyph;
    Break after = Break::Never;

    /// Blanks at the end of a line take no room.
    [[nodiscard]] bool isBlank() const { return character <= U' ' || character == U'\u3000'; }

    [[nodiscard]] float advanceAt(float x, float baseSize) const {
        if (character != U'\t') return glyph.advance * style.sizeFor(baseSize);
        const float stop = kTabStop * baseSize;
        return stop - std::fmod(x + kSlack, stop) + kSlack;
    }
};

struct Line {
    std::span<const Cell> cells;
    float width = 0;
    float baseline = 0;  ///< Down from the top of the first line.
    float bottom = 0;
};

/// The lines of a text at one font size.
struct Block {
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 extent{0, 0};
    bool splitsWord = false;

    [[nodiscard]] bool fitsIn(Vec2 box) const {
        return !splitsWord && extent.x <= box.x + kSlack && extent.y <= box.y + kSlack;
    }
};

bool isHangul(char32_t character) {
    return character >= U'가' && character <= U'힣';
}

std::vector<Break> findBreaks(std::u32string_view text) {
    std::string rules(text.size(), '\0');
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), textLocale().c_str(),
                         rules.data());
    std::vector<Break> breaks(text.size(), Break::Never);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool last = i + 1 == text.size();
        // Unicode allows a break between any two syllables, but Korean readers expect words to stay whole.
        const bool inKoreanWord = !last && text[i] > U' ' && (isHangul(text[i]) || isHangul(text[i + 1]));
        if (text[i] == U'\n') {
            breaks[i] = Break::Forced;
        } else if (rules[i] <= LINEBREAK_ALLOWBREAK && !inKoreanWord) {
            breaks[i] = Break::Allowed;
        }
    }
    return breaks;
}

std::vector<Cell> shape(const StyledText& text, bool bold) {
    const std::u32string_view characters = text.characters;
    const auto isDrawnByFont = [&](std::size_t i) { return characters[i] >= U' ' && !text.styles[i].icon; };
    const std::vector<Break> breaks = findBreaks(characters);

    std::vector<Cell> cells;
    for (std::size_t first = 0, end = 1; first < characters.size(); first = end++) {
        const CharacterStyle& style = text.styles[first];
        if (!isDrawnByFont(first)) {
            cells.push_back({characters[first],
                             style,
                             nullptr,
                             {.character = first, .advance = style.icon ? kIconAdvance : 0},
                             breaks[first]});
            continue;
        }
        while (end < characters.size() && isDrawnByFont(end) && text.styles[end].bold == style.bold) ++end;
        const Font& font = Font::current(bold || style.bold);
        std::vector<Font::Glyph> glyphs = font.shape(characters.substr(first, end - first));
        for (Font::Glyph& glyph : glyphs) glyph.character += first;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const std::size_t at = glyphs[i].character;
            const std::size_t next = i + 1 < glyphs.size() ? glyphs[i + 1].character : end;
            cells.push_back(
                {characters[at], text.styles[at], &font, glyphs[i], next > at ? breaks[next - 1] : Break::Never});
        }
    }
    return cells;
}

float widthOf(std::span<const Cell> cells, float fontSize) {
    while (!cells.empty() && cells.back().isBlank()) cells = cells.first(cells.size() - 1);
    float x = 0;
    for (const Cell& cell : cells) x += cell.advanceAt(x, fontSize);
    return x;
}

/// How many of `cells` go on a line: at least one, and whole words unless the first is too long by itself.
std::size_t lineLength(std::span<const Cell> cells, float fontSize, float width) {
    std::size_t wholeWords = 0;
    float x = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        x += cells[i].advanceAt(x, fontSize);
        if (x > width + kSlack && i > 0 && !cells[i].isBlank()) return wholeWords > 0 ? wholeWords : i;
        if (cells[i].after == Break::Forced) return i + 1;
        if (cells[i].after == Break::Allowed) wholeWords = i + 1;
    }
    return cells.size();
}

/// Chinese and Japanese, which break between any two characters.
bool isHanOrKana(char32_t character) {
    return (character >= U'\u3000' && character <= U'\u30FF') || (character >= U'\u3400' && character <= U'\u9FFF') ||
           (character >= U'\uFF00' && character <= U'\uFF60');
}

std::size_t glyphCount(std::span<const Cell> cells) {
    return static_cast<std::size_t>(std::ranges::count_if(cells, [](const Cell& cell) { return !cell.isBlank(); }));
}

/// Moves the end of `previous` back to an earlier break, when a Chinese or Japanese paragraph would end in a line of
/// one or two characters, as long as the last line still fits and the one before it stays the longer.
void keepLastLineLong(std::span<const Cell>& previous, std::span<const Cell>& last, float fontSize, float width) {
    if (previous.empty() || last.empty() || previous.back().after != Break::Allowed) return;
    if (!isHanOrKana(previous.back().character) || !isHanOrKana(last.front().character)) return;
    for (std::size_t end = previous.size() - 1; glyphCount(last) < kShortestLastLine && end > 0; --end) {
        if (previous[end - 1].after != Break::Allowed) continue;
        const std::span<const Cell> longer{previous.data() + end, last.data() + last.size()};
        const std::span<const Cell> shorter = previous.first(end);
        if (widthOf(longer, fontSize) > width + kSlack || glyphCount(shorter) < glyphCount(longer)) return;
        if (glyphCount(longer) >= kShortestLastLine) {
            previous = shorter;
            last = longer;
        }
    }
}

std::vector<std::span<const Cell>> wrap(std::span<const Cell> cells, float fontSize, float width) {
    std::vector<std::span<const Cell>> lines;
    for (bool more = true; more;) {
        const auto line = cells.first(lineLength(cells, fontSize, width));
        cells = cells.subspan(line.size());
        more = !cells.empty() || (!line.empty() && line.back().after == Break::Forced);
        const bool endsParagraph = !more || line.back().after == Break::Forced;
        lines.push_back(line);
        if (endsParagraph && lines.size() > 1) keepLastLineLong(lines[lines.size() - 2], lines.back(), fontSize, width);
    }
    return lines;
}

Block breakLines(std::span<const Cell> cells, const TextStyle& style, float fontSize, float width) {
    Block block{.fontSize = fontSize};
    const auto lines = wrap(cells, fontSize, style.wrap ? width : INFINITY);
    for (const auto& line : lines) {
        if (&line != &lines.back() && line.back().after == Break::Never) block.splitsWord = true;

        float size = line.empty() ? fontSize : 0;
        for (const Cell& cell : line) {
            // A line of small letters is a small line, whatever the size of the break that ends it.
            if (cell.character != U'\n' || line.size() == 1) size = std::max(size, cell.style.sizeFor(fontSize));
        }
        const float gap = block.lines.empty() ? 0 : kLineGap * size + style.lineSpacing / 100 * fontSize;
        const float baseline = block.extent.y + gap + kAscent * size;
        block.lines.push_back({line, widthOf(line, fontSize), baseline, baseline + kDescent * size});
        block.extent = {std::max(block.extent.x, block.lines.back().width), block.lines.back().bottom};
    }
    return block;
}

Block largestThatFits(std::span<const Cell> cells, const TextStyle& style, Vec2 box) {
    const float smallest = style.minSize.value_or(style.size);
    Block block = breakLines(cells, style, style.size, box.x);
    while (!block.fitsIn(box) && block.fontSize > smallest) {
        block = breakLines(cells, style, std::max(block.fontSize - kAutoSizeStep, smallest), box.x);
    }
    return block;
}

std::vector<Cell> endInEllipsis(std::span<const Cell> whole, bool bold, float fontSize, float width) {
    // Three stops: the font's own ellipsis floats at mid height, as only Chinese and Japanese want it.
    const bool floating = textLocale() == "ja" || textLocale().starts_with("zh");
    StyledText dots = unstyled(floating ? "…" : "...");
    if (!whole.empty()) std::ranges::fill(dots.styles, whole.back().style);
    for (CharacterStyle& style : dots.styles) style.icon.reset();
    std::vector<Cell> ending = shape(dots, bold);

    const float room = width - widthOf(ending, fontSize);
    std::span<const Cell> line = whole;
    while (!line.empty() && (line.back().isBlank() || widthOf(line, fontSize) > room)) {
        line = line.first(line.size() - 1);
    }
    // The stops take the place of the first character that they hide, so that the marks keep the text's order.
    const std::size_t cut = line.size() < whole.size() ? whole[line.size()].glyph.character
                            : whole.empty()            ? 0
                                                       : whole.back().glyph.character + 1;
    for (Cell& stop : ending) stop.glyph.character = cut;

    std::vector<Cell> cells(line.begin(), line.end());
    cells.insert(cells.end(), ending.begin(), ending.end());
    return cells;
}

void placeLine(TextLayout& layout, std::span<const Cell> cells, Vec2 start) {
    float x = 0;
    for (const Cell& cell : cells) {
        const float size = cell.style.sizeFor(layout.fontSize);
        const TextLayout::Mark& mark = layout.marks.emplace_back(TextLayout::Mark{
            .font = cell.isBlank() ? nullptr : cell.font,
            .glyph = cell.glyph.id,
            .icon = cell.style.icon ? findSprite(fmt::format("icons/emoji{}", *cell.style.icon)) : nullptr,
            .character = cell.glyph.character,
            .pen = start + Vec2(x, 0) + cell.glyph.offset * size,
            .advance = cell.advanceAt(x, layout.fontSize),
            .size = size,
            .color = cell.style.color,
            .struck = cell.style.struck});
        if ((mark.font && mark.glyph == 0) || (cell.style.icon && !mark.icon)) layout.lacksGlyphs = true;
        x += mark.advance;
    }
    layout.end = start + Vec2(x, 0);
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    const std::vector<Cell> cells = shape(style.rich ? parseMarkup(text) : unstyled(text), style.bold);
    const Block block = largestThatFits(cells, style, box);
    TextLayout layout{.extent = block.extent, .fontSize = block.fontSize};
    layout.overflows = !cells.empty() && !block.fitsIn(box);

    std::span<const Line> shown = block.lines;
    while (style.ellipsis && shown.size() > 1 && shown.back().bottom > box.y + kSlack) {
        shown = shown.first(shown.size() - 1);
    }
    const Vec2 alignment = fractionsOf(style.align);
    const float top = (box.y - shown.back().bottom) * (1 - alignment.y);
    for (const Line& line : shown) {
        const auto place = [&](std::span<const Cell> content) {
            placeLine(layout, content,
                      {(box.x - widthOf(content, block.fontSize)) * alignment.x, -top - line.baseline});
        };
        const bool hidesTheRest = &line == &shown.back() && shown.size() < block.lines.size();
        if (style.ellipsis && (hidesTheRest || line.width > box.x + kSlack)) {
            place(endInEllipsis(line.cells, style.bold, block.fontSize, box.x));
        } else {
            place(line.cells);
        }
    }
    return layout;
}

}  // namespace platform
