// The part of L that shows large numbers as two groups of digits with units.

#include <cmath>
#include <optional>
#include <ranges>

#include "foundation/numbers/big_double_vkr.h"
#include "foundation/text/f_stri_unit_edition.h"
#include "foundation/text/l.h"
#include "platform/text/format.h"

namespace {

constexpr int kLetters = 26;
constexpr int kNamedUnits = 4;
// 238 in all, so the last unit, "hz", is number 237.
constexpr int kUnitCount = kNamedUnits + kLetters + 8 * kLetters;  // Then "a" to "z", then "aa" to "hz".
// 9999 is shown as it is, although English has a unit from 1000 up; 10000 becomes 10K.
constexpr int kMostPlainDigits = 4;

/// Added before a group is cut off, so that 2.9999999999 counts as 3.
constexpr double DOUBHOSE = 1e-8;

// What stands for a value beyond the last unit.
constexpr std::string_view kBeyondUnits = "a";
// Glyphs are stored from the last to the first, so 39 comes after the four nines when read.
constexpr GlyphArray z9999{39, 9, 9, 9, 9};

/// How a language groups its digits.
struct UnitSystem {
    // The three figures must agree: groupSize is ten to the power of groupDigits, and reciprocal
    // is one over groupSize.
    int groupDigits;
    int groupSize;
    double reciprocal;
    std::array<std::string_view, kNamedUnits> names;

    [[nodiscard]] std::string name(int unit) const {
        if (unit < kNamedUnits) return std::string(names[unit]);
        // Unit 4 is "a" and unit 29 "z", both in round 0. Unit 30 begins round 1 with "aa".
        const int round = (unit - kNamedUnits) / kLetters;
        const char letter = static_cast<char>('a' + (unit - kNamedUnits) % kLetters);
        return round == 0 ? std::string{letter} : std::string{static_cast<char>('a' + round - 1), letter};
    }
};

constexpr UnitSystem taniJP{4, 10'000, 0.0001, {"万", "億", "兆", "京"}};
constexpr UnitSystem taniEN{3, 1'000, 0.001, {"K", "M", "B", "T"}};

const UnitSystem& currentUnits() {
    // Any language but Japanese counts in the English units, and so does the -1 from before L
    // wakes.
    return L::gcountryNum == L::kJapanese ? taniJP : taniEN;
}

/// The two leading groups of a number: `top` counts `unit`, and `next` the unit below.
struct Groups {
    int top;
    int next;
    int unit;
};

/// None for a value beyond the last unit.
std::optional<Groups> leadingGroups(BigDoubleVKR value, const UnitSystem& units) {
    // The loop adds at least one to the unit, so the count starts one below. With groups of three,
    // a zeroKETA of 9 starts it at 2 and leaves no zeros over.
    int unit = value.zeroKETA / units.groupDigits - 1;
    value.zeroKETA %= units.groupDigits;

    double previous = 0;
    do {
        // Kept from before the division, since the lower group is the remainder of this value. In
        // Japanese units 123456789 with zeroKETA 0 passes through 12345.6789 to 1.23456789, which
        // gives top 1, next 2345 and unit 1.
        previous = value.num;
        value.kakeruWaru10(units.groupDigits + 1, units.reciprocal);
        ++unit;
    } while (value.sumKETA > units.groupDigits);

    Groups groups{.top = static_cast<int>(value.num + DOUBHOSE),
                  .next = static_cast<int>(std::fmod(previous + DOUBHOSE, units.groupSize)),
                  .unit = unit};
    if (groups.top > value.num) groups.next = 0;  // The nudge carried the lower group into the top one.
    // The nudge can also fill the top group: 1000K becomes 1M.
    if (groups.top == units.groupSize) groups = {.top = 1, .next = 0, .unit = unit + 1};
    // Checked after the carry above, which can itself step past the last unit.
    if (groups.unit >= kUnitCount) return std::nullopt;
    return groups;
}

std::string groupsText(const Groups& groups, const UnitSystem& units) {
    FStriUnitEdition text;
    text.CA(groups.top).Append(units.name(groups.unit));
    // A lower group of zero is left out, and others are not padded: 12045 gives 12K45. Below unit
    // 0 there is no name to add.
    if (groups.next != 0) {
        text.Append(groups.next);
        if (groups.unit > 0) text.Append(units.name(groups.unit - 1));
    }
    return text.ToString();
}

void appendDigits(GlyphArray& glyphs, int number) {
    // The body runs before the test, so that 0 still gives one digit. 120 is stored as 0, 2, 1.
    do {
        glyphs.push_back(number % 10);
        number /= 10;
    } while (number > 0);
}

}  // namespace

std::string BigDoubleVKR::GetStrTani() const {
    return L::Tani(*this);
}

std::string L::Tani(const BigDoubleVKR& value) {
    if (value.num < 0) return "-" + Tani(value.getKakeru(-1));
    if (value.sumKETA <= kMostPlainDigits) return platform::toText(std::floor(value.num));

    const auto groups = leadingGroups(value, currentUnits());
    return groups ? groupsText(*groups, currentUnits()) : std::string(kBeyondUnits);
}

std::string L::Tani(std::span<const double> saved) {
    return Tani(BigDoubleVKR().set(saved));
}

std::string L::Tani(double value) {
    // An infinite value would keep the loop below going forever, so it is sent off here. Negative
    // values also end here and get no units.
    if (value < BigDoubleVKR::pow10[kMostPlainDigits] || !std::isfinite(value)) {
        return platform::toText(std::floor(value));
    }

    const UnitSystem& units = currentUnits();
    const double size = units.groupSize;
    int unit = 0;
    // 123456789 in English is divided once, to 123456.789 with unit 1, and reads 123M456K. Even
    // the largest double stays below kUnitCount, so there is no check for it.
    for (; value / size >= size; ++unit) value /= size;
    return groupsText(
        {.top = static_cast<int>(value / size), .next = static_cast<int>(std::fmod(value, size)), .unit = unit}, units);
}

std::string L::Tani(const GlyphArray& glyphs) {
    if (gcountryNum != kJapanese && gcountryNum != kEnglish) return {};

    FStriUnitEdition text;
    // Reversed, because the last glyph of the number is stored first.
    for (const int glyph : glyphs | std::views::reverse) {
        if (glyph < GlyphArray::kFirstUnit) {
            text.Append(glyph);
        } else {
            text.Append(currentUnits().name(glyph - GlyphArray::kFirstUnit));
        }
    }
    return text.ToString();
}

GlyphArray L::TaniA(const BigDoubleVKR& value) {
    // Negative values show as 0 too, as no sign is put into the glyphs.
    if (value.num <= 0) return {0};

    GlyphArray glyphs;
    if (value.sumKETA <= kMostPlainDigits) {
        appendDigits(glyphs, static_cast<int>(value.num));
        return glyphs;
    }

    const auto groups = leadingGroups(value, currentUnits());
    if (!groups) return z9999;
    // Filled from the low end: 123456 in English becomes 6, 5, 4, the glyph of K, then 3, 2, 1.
    if (groups->next != 0) {
        if (groups->unit > 0) glyphs.push_back(GlyphArray::kFirstUnit + groups->unit - 1);
        appendDigits(glyphs, groups->next);
    }
    glyphs.push_back(GlyphArray::kFirstUnit + groups->unit);
    appendDigits(glyphs, groups->top);
    return glyphs;
}

GlyphArray L::TaniASprit(const GlyphArray& glyphs) {
    GlyphArray split;
    for (const int glyph : glyphs) {
        if (glyph < GlyphArray::kFirstLetterPair) {
            split.push_back(glyph);
        } else {
            const int pair = glyph - GlyphArray::kFirstLetterPair;
            // The second letter goes in first, to keep the stored order. Pair 1 adds the glyph of
            // b and then that of a.
            split.push_back(GlyphArray::kLetterA + pair % kLetters);
            split.push_back(GlyphArray::kLetterA + pair / kLetters);
        }
    }
    return split;
}
