#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A JSON value. Reading never throws: a missing member is null, and the wrong type gives none.
class Json {
public:
    using Array = std::vector<Json>;
    /// Members keep the order in which they were added or read.
    using Object = std::vector<std::pair<std::string, Json>>;

    /// Arrays and objects nested deeper than this do not parse.
    static constexpr int kMaxDepth = 64;

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(std::integral auto value) : value_(static_cast<std::int64_t>(value)) {}
    Json(double value) : value_(value) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(Array items) : value_(std::move(items)) {}
    Json(Object members) : value_(std::move(members)) {}

    [[nodiscard]] static Json object(Object members = {}) { return Json(std::move(members)); }

    [[nodiscard]] static std::optional<Json> parse(std::string_view text);

    /// Compact unless `indent` is above 0. Numbers that are not finite become null, and broken UTF-8 becomes U+FFFD.
    [[nodiscard]] std::string dump(int indent = 0) const;

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    [[nodiscard]] bool isArray() const { return std::holds_alternative<Array>(value_); }
    [[nodiscard]] bool isObject() const { return std::holds_alternative<Object>(value_); }

    [[nodiscard]] std::optional<bool> boolean() const;
    [[nodiscard]] std::optional<double> number() const;
    /// None also for a number that has a fraction or does not fit.
    [[nodiscard]] std::optional<std::int64_t> int64() const;
    [[nodiscard]] std::optional<int> int32() const;
    [[nodiscard]] std::optional<std::string> string() const;

    /// Empty unless this is an array.
    [[nodiscard]] const Array& items() const;
    /// Empty unless this is an object.
    [[nodiscard]] const Object& members() const;

    [[nodiscard]] const Json& operator[](std::string_view key) const;

    /// Adds or replaces a member. Anything but an object becomes an empty one first.
    Json& set(std::string_view key, Json value);

    /// Numbers compare by value, so 1 equals 1.0; the order of members does not count.
    [[nodiscard]] bool operator==(const Json& other) const;

private:
    friend struct JsonConversion;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace platform
