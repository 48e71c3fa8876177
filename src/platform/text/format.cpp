/*
 * Converts between numbers and text, with one shared formatter that differs only in digit count
 * and one parser template behind all four parse functions. The parser trims first and then demands
 * that from_chars use up what is left.
 */
#include "platform/text/format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace platform {
namespace {

std::string withDigits(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Catches negative zero too, which would otherwise print as "-0".
    if (value == 0) return "0";
    return fmt::format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trimmed(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, instead of being
    // read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The finite test is for "inf" and "nan", which from_chars accepts for floating types.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string toText(float value) {
    return withDigits(value, 7);
}
std::string toText(double value) {
    return withDigits(value, 15);
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}
std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}
std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}
std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    // For blank text, first is npos, and substr would throw on it.
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace platform
