/*
 * Links each alternative of StoredValue to its name and its empty value by position alone, so the
 * table must keep the order of the variant.
 */
#include "platform/storage/stored_value.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {
namespace {

constexpr auto kTypeNames =
    std::to_array<std::string_view>({"bool", "int", "float", "double", "string", "bool[]", "int[]", "double[]",
                                     "string[]", "map<int,int>", "map<int,string>", "map<string,int>"});
// Catches a type added without a name, but not two names in the wrong order.
static_assert(kTypeNames.size() == std::variant_size_v<StoredValue>);

template <std::size_t... kIndex>
auto emptyValues(std::index_sequence<kIndex...>) {
    return std::array{StoredValue(std::in_place_index<kIndex>)...};
}

}  // namespace

std::string_view typeName(const StoredValue& value) {
    return kTypeNames[value.index()];
}

std::optional<StoredValue> emptyValueOfType(std::string_view name) {
    // An unknown name is found at the end, position 12, which the overload by index answers with
    // none.
    return emptyValueOfType(static_cast<std::size_t>(std::ranges::find(kTypeNames, name) - kTypeNames.begin()));
}

std::optional<StoredValue> emptyValueOfType(std::size_t index) {
    static const auto kEmpty = emptyValues(std::make_index_sequence<kTypeNames.size()>());
    if (index >= kEmpty.size()) return std::nullopt;
    return kEmpty[index];
}

}  // namespace platform
