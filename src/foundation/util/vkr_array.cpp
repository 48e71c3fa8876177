#include "foundation/util/vkr_array.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "foundation/text/vkr_str.h"
#include "foundation/util/other_extension.h"
#include "platform/text/format.h"

VKRArray::KeyedLists VKRArray::DictIntLInt_FromStr(std::string_view text) {
    constexpr auto kNone = std::string_view::npos;

    // Without a readable count the lists are still worth having.
    const auto count = platform::parseInt(text.substr(0, text.find(',')));

    auto entries = VKRStr::split(text, ']');
    entries.pop_back();  // What follows the last bracket is no complete entry.

    KeyedLists lists;
    for (const std::string_view entry : entries) {
        const std::size_t open = entry.rfind('[');
        const std::size_t comma = entry.rfind(',', open);
        if (open == kNone || comma == kNone) continue;

        const auto key = platform::parseInt(entry.substr(comma + 1, open - comma - 1));
        if (!key || *key < 0 || (count && *key >= *count)) continue;
        if (auto values = OtherExtension::ChengeString_TA(entry.substr(open + 1))) {
            lists.try_emplace(*key, std::move(*values));
        }
    }
    return lists;
}

std::string VKRArray::Str_FromDictIntLInt(const KeyedLists& lists) {
    // Past the largest int the count cannot be read, and the reader then takes every key.
    const std::int64_t largestKey = lists.empty() ? 0 : std::max(lists.rbegin()->first, 0);
    std::string text = fmt::to_string(largestKey + 1);
    for (const auto& [key, values] : lists) {
        if (!values.empty()) text += fmt::format(",{}[{}]", key, fmt::join(values, ","));
    }
    return text;
}

float VKRArray::MinArray(std::span<const float> values) {
    if (values.empty()) throw std::out_of_range("an empty array has no minimum");
    return std::ranges::min(values);
}
