#pragma once

#include <fmt/format.h>
#include <string>

/// The digits of counters. The texts are short enough never to allocate.
struct VKRExt {
    [[nodiscard]] static std::string GetCharA_Num(int number) { return fmt::to_string(number); }
    [[nodiscard]] static std::string GetCharA_Num_OnMinus(int number) { return GetCharA_Num(number); }

    /// "x3", "40%".
    [[nodiscard]] static std::string GetCharA_Num_OP(int number, bool times, bool percent) {
        return fmt::format("{}{}{}", times ? "x" : "", number, percent ? "%" : "");
    }
};
