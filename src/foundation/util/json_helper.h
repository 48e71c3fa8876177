#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/json.h"

/// Arrays as JSON of the form {"Items":[...]}.
///
/// An element is an int, a floating-point number, a bool or a string, or else a record that has
/// `static std::optional<T> fromJson(const platform::Json&)` and converts to `platform::Json`.
struct JsonHelper {
    /// None when the text or any element cannot be read.
    template <typename T>
    [[nodiscard]] static std::optional<std::vector<T>> FromJson(std::string_view text) {
        const auto wrapper = platform::Json::parse(text);
        if (!wrapper || !(*wrapper)[kItems].isArray()) return std::nullopt;

        std::vector<T> items;
        for (const platform::Json& json : (*wrapper)[kItems].items()) {
            auto item = read<T>(json);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return items;
    }

    [[nodiscard]] static std::string ToJson(const auto& items, bool prettyPrint = false) {
        platform::Json::Array array(std::begin(items), std::end(items));
        return platform::Json::object().set(kItems, std::move(array)).dump(prettyPrint ? 4 : 0);
    }

private:
    static constexpr std::string_view kItems = "Items";

    template <typename T>
    static std::optional<T> read(const platform::Json& json) {
        if constexpr (std::same_as<T, bool>) {
            return json.boolean();
        } else if constexpr (std::same_as<T, int>) {
            return json.int32();
        } else if constexpr (std::floating_point<T>) {
            return json.number();
        } else if constexpr (std::same_as<T, std::string>) {
            return json.string();
        } else {
            return T::fromJson(json);
        }
    }
};
