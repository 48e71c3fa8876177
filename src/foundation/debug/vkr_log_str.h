#pragma once

#include <fmt/format.h>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

#include "foundation/text/text_of.h"

/// Bracketed texts of collections for reports and the log, and the stopwatch and memory lines of a `VDEBUG` build.
struct VKRLogStr {
    /// "[1,2]" for a list or set, and "[a:1,b:2]" for a dictionary, to any depth.
    template <typename T>
    [[nodiscard]] static std::string GetStr(const T& value) {
        if constexpr (Collection<T>) {
            return fmt::format("[{}]", commaSeparated(value, [](const auto& element) { return GetStr(element); }));
        } else if constexpr (requires { value.second; }) {
            return fmt::format("{}:{}", GetStr(value.first), GetStr(value.second));
        } else {
            return textOf(value);
        }
    }
    [[nodiscard]] static std::string strArray(const Collection auto& values) { return GetStr(values); }
    [[nodiscard]] static std::string strList(const Collection auto& values) { return GetStr(values); }
    [[nodiscard]] static std::string GetStrKey(const auto& entries) { return GetStr(entries | std::views::keys); }

    /// `strArray` without the zeros at the end.
    [[nodiscard]] static std::string strArrayCh2(std::span<const int> values);

    /// How many values are above 0.
    [[nodiscard]] static int times(std::span<const int> values);
    /// The sum from index `first` on, without the -1 of unused slots.
    [[nodiscard]] static int sum(std::span<const int> values, std::size_t first);

    [[nodiscard]] static std::string GetMemoryText();

    // These do nothing unless the build defines VDEBUG.
    static void Memori();
    /// `sankaku` is the number of triangles on either side of the title.
    static void TimeLogStart(const std::string& title, int sankaku, std::string_view suffix = {});
    /// Throws `std::out_of_range` when no stopwatch runs under `title`.
    static void TimeLogEnd(const std::string& title, int sankaku);
};
