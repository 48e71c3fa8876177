#pragma once

#include <fmt/format.h>
#include <array>
#include <string>
#include <string_view>

/// A text buffer of fixed capacity, in which numbers with units are put together. What does not fit is dropped.
class FStriUnitEdition {
public:
    /// Clears, then appends.
    FStriUnitEdition& CA(std::string_view text) { return Clear().Append(text); }
    FStriUnitEdition& CA(int value) { return Clear().Append(value); }

    FStriUnitEdition& Append(std::string_view text) {
        size_ += text.copy(buffer_.data() + size_, buffer_.size() - size_);
        return *this;
    }
    FStriUnitEdition& Append(int value) { return Append(fmt::format_int(value).c_str()); }

    FStriUnitEdition& Clear() {
        size_ = 0;
        return *this;
    }

    [[nodiscard]] bool IsEmpty() const { return size_ == 0; }
    [[nodiscard]] std::string ToString() const { return {buffer_.data(), size_}; }

private:
    std::array<char, 64> buffer_{};
    std::size_t size_ = 0;
};
