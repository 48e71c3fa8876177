#pragma once

#include <string_view>

#include "platform/codec/json.h"
#include "platform/storage/stored_value.h"

namespace playtest {

/// A map becomes an object, whose names are its keys as text.
[[nodiscard]] platform::Json toJson(const platform::StoredValue& value);

/// Throws Failure unless `json` is a value of the type that platform::typeName calls `type`.
[[nodiscard]] platform::StoredValue fromJson(std::string_view type, const platform::Json& json);

}  // namespace playtest
