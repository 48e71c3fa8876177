#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// Anything that a save file can hold. Files record the index of the alternative, so new ones go at the end.
using StoredValue =
    std::variant<bool, int, float, double, std::string, std::vector<bool>, std::vector<int>, std::vector<double>,
                 std::vector<std::string>, std::map<int, int>, std::map<int, std::string>, std::map<std::string, int>>;

/// The contents of one file: values by tag. A plain key is a file whose one value has the empty tag.
using Tags = std::map<std::string, StoredValue, std::less<>>;

/// "int", "double[]", "map<int,string>" and so on.
[[nodiscard]] std::string_view typeName(const StoredValue& value);

/// The zero or empty value of the type that `typeName` calls `name`.
[[nodiscard]] std::optional<StoredValue> emptyValueOfType(std::string_view name);
/// The same by the index of the alternative.
[[nodiscard]] std::optional<StoredValue> emptyValueOfType(std::size_t index);

/// The value under `tag`, or null when there is none of that type.
template <class T>
[[nodiscard]] const T* findTag(const Tags& tags, std::string_view tag) {
    const auto found = tags.find(tag);
    return found == tags.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace platform
