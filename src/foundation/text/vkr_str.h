#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text.
struct VKRStr {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    /// The first `maxLen` characters (not bytes).
    [[nodiscard]] static std::string MaxSubstring(std::string_view text, int maxLen);

    /// The MD5 digest as 32 upper-case hexadecimal digits.
    [[nodiscard]] static std::string GetMD5HashString(std::string_view text);

    /// The pieces between separators, empty ones included. They point into `text`.
    [[nodiscard]] static std::vector<std::string_view> split(std::string_view text, char separator);

    /// `text` with every `from` turned into `to`.
    [[nodiscard]] static std::string replaced(std::string_view text, std::string_view from, std::string_view to);
};
