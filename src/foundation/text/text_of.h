#pragma once

#include <fmt/format.h>
#include <concepts>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>

#include "platform/text/format.h"

/// A range of values, as opposed to a text.
template <typename T>
concept Collection = std::ranges::range<T> && !std::convertible_to<T, std::string_view>;

/// The default text of a value: 7 significant digits for a float, 15 for a double, and fmt's for anything else.
template <typename T>
[[nodiscard]] std::string textOf(const T& value) {
    if constexpr (std::floating_point<T>) {
        return platform::toText(value);
    } else {
        return fmt::to_string(value);
    }
}

/// The default texts of `values`, or of what `project` makes of each, with commas between them.
template <typename Range, typename Project = std::identity>
[[nodiscard]] std::string commaSeparated(Range&& values, Project project = {}) {
    std::string text;
    std::string_view separator;
    for (const auto& value : values) {
        text += separator;
        text += textOf(std::invoke(project, value));
        separator = ",";
    }
    return text;
}
