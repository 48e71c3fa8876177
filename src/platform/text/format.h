#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, never by the locale.
namespace platform {

/// Seven significant digits: "0.1", "1.5E+07", "NaN", "-Infinity".
[[nodiscard]] std::string toText(float value);
/// Fifteen significant digits.
[[nodiscard]] std::string toText(double value);

// The whole text must be the number, but for white space around it and a leading plus. What is out of range or not
// finite does not parse.
[[nodiscard]] std::optional<int> parseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> parseInt64(std::string_view text);
[[nodiscard]] std::optional<float> parseFloat(std::string_view text);
[[nodiscard]] std::optional<double> parseDouble(std::string_view text);

/// Without the ASCII white space at either end.
[[nodiscard]] std::string_view trimmed(std::string_view text);

}  // namespace platform
