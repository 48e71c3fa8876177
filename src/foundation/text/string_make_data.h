#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Writes and reads a text of named values, such as ",a:5,b:[1,2],c:'hello',". It must begin with a comma.
struct StringMakeData {
    // Each gives `source` with one more entry.
    [[nodiscard]] static std::string setInt(std::string_view source, std::string_view id, int value);
    [[nodiscard]] static std::string setStr(std::string_view source, std::string_view id, std::string_view text);
    [[nodiscard]] static std::string setIntA(std::string_view source, std::string_view id, std::span<const int> values);
    [[nodiscard]] static std::string setDoubleA(std::string_view source, std::string_view id,
                                                std::span<const double> values);

    [[nodiscard]] static std::string getStr(std::string_view source, std::string_view id);
    [[nodiscard]] static std::optional<int> getInt(std::string_view source, std::string_view id);
    [[nodiscard]] static std::optional<std::vector<int>> getIntA(std::string_view source, std::string_view id);
    /// `length` zeros when the entry is missing or empty, and none when it holds anything but numbers.
    [[nodiscard]] static std::optional<std::vector<double>> getDoubleA(std::string_view source, std::string_view id,
                                                                       std::size_t length);

    /// An entry's value without its brackets or quotes; empty when there is no such entry.
    [[nodiscard]] static std::string_view getH(std::string_view source, std::string_view id);
    /// What follows the first `marker`; empty when there is none.
    [[nodiscard]] static std::string_view indenxOfAndsubString(std::string_view source, std::string_view marker);
};
