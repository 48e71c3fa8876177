/*
 * Builds the strings of list rows: colours are wrapped around a text as rich-text tags, and
 * figures are rounded to a fixed number of decimals and grouped in thousands.
 */
#include "screens/lists/row_text.h"

#include <fmt/format.h>

#include "foundation/text/l.h"

namespace {

std::string coloured(std::string_view text, std::string_view hex) {
    return fmt::format("<color=#{}>{}</color>", hex, text);
}

/// With commas between the thousands.
std::string figure(float value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    // The 4 covers three digits and the decimal point, so decimals must be at least 1. Going from
    // right to left keeps the remaining places valid: 1234567.50 gets commas at 4 and then at 1,
    // giving 1,234,567.50.
    for (int at = static_cast<int>(text.size()) - decimals - 4; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

}  // namespace

std::string RowText::price(std::string_view amount, bool affordable) {
    return affordable ? std::string(amount) : coloured(amount, "933b37");
}

std::string RowText::greyed(std::string_view text) {
    return coloured(text, "333333BA");
}

std::string RowText::gain(std::string_view text, bool changes) {
    return coloured(text, changes ? "66DDFF" : "FFFFFF");
}

std::string RowText::condition(std::string_view text, bool met) {
    return met ? std::string(text) : coloured(text, "FF8888");
}

std::string RowText::speed(float speed) {
    // A speed of 250 reads 2.50.
    return figure(speed / 100, 2);
}

std::string RowText::seconds(float seconds) {
    return figure(seconds, 1) + L::g("秒");
}
