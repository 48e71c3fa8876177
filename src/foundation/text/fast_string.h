#pragma once

#include <limits>
#include <string>
#include <string_view>

/// A text builder that keeps its buffer, for texts that are rebuilt every frame.
class FastString {
public:
    explicit FastString(int initialCapacity) { text_.reserve(initialCapacity); }

    /// Makes room for `count` more bytes, at least doubling the buffer when it grows.
    FastString& Reserve(std::size_t count);
    FastString& Clear();

    FastString& Append(std::string_view text);
    FastString& Append(int value);
    /// Plain decimals: seven significant digits below a million, the nearest integer from there on.
    FastString& Append(double value);

    /// Clears, then appends.
    FastString& CA(const auto& value) { return Clear().Append(value); }
    FastString& Set(const auto&... values) {
        Clear();
        (Append(values), ...);
        return *this;
    }

    FastString& Replace(std::string_view from, std::string_view to);

    /// Valid until the next change.
    [[nodiscard]] const std::string& ToString() const { return text_; }
    [[nodiscard]] bool IsEmpty() const { return text_.empty(); }

    /// Whether `value` differs from the last one given, so that a text made from it needs rebuilding.
    bool IsModified(int value);

private:
    std::string text_;
    int controlValue_ = std::numeric_limits<int>::min();
};
