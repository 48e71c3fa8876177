#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The keyed-lists text in which older saves hold the soldiers' skill levels, such as "3,0[5,6],2[7]".
struct VKRArray {
    using KeyedLists = std::map<int, std::vector<int>>;

    /// Reads the lists whose keys lie below the leading count. Whatever cannot be read is skipped.
    [[nodiscard]] static KeyedLists DictIntLInt_FromStr(std::string_view text);

    /// An empty list has no text and is left out.
    [[nodiscard]] static std::string Str_FromDictIntLInt(const KeyedLists& lists);

    /// The smallest of at least one value.
    [[nodiscard]] static float MinArray(std::span<const float> values);
};
