/*
 * Builds text in one string, whose memory is reused after Clear. Numbers are turned to text first
 * and then appended like any other.
 */
#include "foundation/text/fast_string.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "foundation/text/vkr_str.h"

FastString& FastString::Reserve(std::size_t count) {
    const std::size_t capacity = text_.capacity();
    if (text_.size() + count > capacity) text_.reserve(capacity + std::max(count, capacity));
    return *this;
}

FastString& FastString::Clear() {
    text_.clear();
    return *this;
}

FastString& FastString::Append(std::string_view text) {
    text_ += text;
    return *this;
}

FastString& FastString::Append(int value) {
    return Append(fmt::format_int(value).c_str());
}

FastString& FastString::Append(double value) {
    // Zero would never reach a million in the loop below.
    if (value == 0) return Append(0);

    int decimals = 0;
    // 12.5 takes five steps to pass a million, so it prints as 12.50000 and is trimmed to 12.5.
    for (double scaled = std::abs(value); scaled < 1e6; scaled *= 10) ++decimals;
    fmt::format_to(std::back_inserter(text_), "{:.{}f}", value, decimals);
    // Without decimals the zeros belong to the number, as in 1200000.
    if (decimals > 0) {
        text_.erase(text_.find_last_not_of('0') + 1);
        if (text_.ends_with('.')) text_.pop_back();
    }
    return *this;
}

FastString& FastString::Replace(std::string_view from, std::string_view to) {
    return CA(VKRStr::replaced(text_, from, to));
}

bool FastString::IsModified(int value) {
    return std::exchange(controlValue_, value) != value;
}
