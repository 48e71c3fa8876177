/*
 * Converts stored values to JSON and back by visiting the variant, whose held type picks the write
 * or read overload. Reading starts from an empty value of the named type and fills it in, and any
 * mismatch throws Failure, so no half-read value is returned.
 */
#include "playtest/stored_json.h"

#include <fmt/format.h>

#include "platform/text/format.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using platform::Json;

template <class T>
Json write(const T& value) {
    return value;
}

/// By its shortest text, so that 0.1f is 0.1 and not the nearest double to it.
Json write(float value) {
    // Text that does not parse falls back to the float widened to double.
    return platform::parseDouble(fmt::to_string(value)).value_or(value);
}

template <class T>
Json write(const std::vector<T>& values) {
    return Json::Array(values.begin(), values.end());
}

template <class Key, class T>
Json write(const std::map<Key, T>& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) object.set(fmt::to_string(key), value);
    return object;
}

// Turns an empty optional, the sign of a mismatch, into a Failure.
template <class T>
T required(std::optional<T> value) {
    if (!value) throw Failure("the value is not of that type");
    return *std::move(value);
}

void read(const Json& json, bool& value) {
    value = required(json.boolean());
}
void read(const Json& json, int& value) {
    value = required(json.int32());
}
void read(const Json& json, float& value) {
    value = static_cast<float>(required(json.number()));
}
void read(const Json& json, double& value) {
    value = required(json.number());
}
void read(const Json& json, std::string& value) {
    value = required(json.string());
}

// Appends without clearing, so `values` must come in empty, as it does from fromJson.
template <class T>
void read(const Json& json, std::vector<T>& values) {
    if (!json.isArray()) throw Failure("the value is not an array");
    for (const Json& item : json.items()) {
        T value{};
        read(item, value);
        values.push_back(std::move(value));
    }
}

template <class Key, class T>
void read(const Json& json, std::map<Key, T>& values) {
    if (!json.isObject()) throw Failure("the value is not an object");
    for (const auto& [name, member] : json.members()) {
        // JSON names are text, so for int keys "7" is parsed back to 7, and a name that is no
        // integer throws.
        if constexpr (std::is_same_v<Key, int>) {
            read(member, values[required(platform::parseInt(name))]);
        } else {
            read(member, values[name]);
        }
    }
}

}  // namespace

Json toJson(const platform::StoredValue& value) {
    return std::visit([](const auto& held) { return write(held); }, value);
}

platform::StoredValue fromJson(std::string_view type, const Json& json) {
    // The type name alone settles which alternative is held, and so which read runs; the JSON is
    // never used to guess it.
    std::optional<platform::StoredValue> value = platform::emptyValueOfType(type);
    if (!value) throw Failure(fmt::format("there is no type {}", type));
    std::visit([&json](auto& held) { read(json, held); }, *value);
    return *std::move(value);
}

}  // namespace playtest
