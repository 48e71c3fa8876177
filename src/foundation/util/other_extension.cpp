/*
 * Turns comma-separated text into numbers by splitting it and parsing each piece.
 */
#include "foundation/util/other_extension.h"

#include <type_traits>

#include "foundation/text/vkr_str.h"
#include "platform/text/format.h"

template <typename T>
std::optional<std::vector<T>> OtherExtension::ChengeString_TA(std::string_view text) {
    // The parser is chosen at compile time; a type other than `int` gets `parseDouble`.
    constexpr auto parse = [] {
        if constexpr (std::is_same_v<T, int>)
            return platform::parseInt;
        else
            return platform::parseDouble;
    }();
    std::vector<T> values;
    for (const std::string_view piece : VKRStr::split(text, ',')) {
        const std::optional<T> value = parse(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// The template's body is visible only in this source file, so another element type needs its own
// instantiation here.
template std::optional<std::vector<int>> OtherExtension::ChengeString_TA(std::string_view text);
template std::optional<std::vector<double>> OtherExtension::ChengeString_TA(std::string_view text);
