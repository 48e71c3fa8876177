/*
 * Implements the JSON value on top of the nlohmann parser. Parsing builds the library's document
 * and copies it recursively into our variant; dumping goes the other way. The readers look at the
 * type held and give none or a shared empty value when it does not match, so lookups can be
 * chained without checks.
 */
#include "platform/codec/json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

using Document = nlohmann::ordered_json;

/// Translates between our values and the parser's.
struct JsonConversion {
    // Calls itself for nested values; the depth cap in `Json::parse` bounds that recursion.
    static Json read(const Document& document) {
        switch (document.type()) {
            case Document::value_t::boolean: return document.get<bool>();
            case Document::value_t::number_integer: return document.get<std::int64_t>();
            case Document::value_t::number_unsigned: {
                const auto value = document.get<std::uint64_t>();
                // The parser reports whole numbers without a minus sign as unsigned. 5 fits and
                // stays whole, while 9223372036854775808 is one too large for the signed type and
                // becomes a double.
                return std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value));
            }
            case Document::value_t::number_float: return document.get<double>();
            case Document::value_t::string: return document.get<std::string>();
            case Document::value_t::array: {
                Json::Array items;
                for (const Document& item : document) items.push_back(read(item));
                return items;
            }
            case Document::value_t::object: {
                Json::Object members;
                for (const auto& [key, value] : document.items()) members.emplace_back(key, read(value));
                return members;
            }
            default: return {};
        }
    }

    static Document write(const Json& json) {
        // The type held picks the `writeValue` overload; bool, numbers and strings fall to the
        // generic one.
        return std::visit([](const auto& value) { return writeValue(value); }, json.value_);
    }

    static Document writeValue(const auto& scalar) { return scalar; }
    static Document writeValue(std::monostate) { return nullptr; }

    static Document writeValue(const Json::Array& items) {
        Document array = Document::array();
        for (const Json& item : items) array.push_back(write(item));
        return array;
    }

    static Document writeValue(const Json::Object& members) {
        Document object = Document::object();
        // If a name occurs twice, the last value wins, in the place of the first.
        for (const auto& [key, value] : members) object[key] = write(value);
        return object;
    }
};

namespace {

// Thrown out of the parser's callback to abandon the text; `Json::parse` catches it.
struct TooDeep {};

template <class T>
std::optional<T> copyOf(const T* value) {
    return value ? std::optional(*value) : std::nullopt;
}

template <class T>
const T& orEmpty(const T* value) {
    // One shared instance for each type, which lives on after the call, so returning a reference
    // to it is valid. For `Json` it is null.
    static const T empty;
    return value ? *value : empty;
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    const auto capDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > kMaxDepth) throw TooDeep{};
        return true;
    };
    try {
        const Document document = Document::parse(text, capDepth, /*allow_exceptions=*/false);
        // With exceptions off, a syntax error comes back as a discarded document.
        if (document.is_discarded()) return std::nullopt;
        return JsonConversion::read(document);
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

std::string Json::dump(int indent) const {
    // The library takes -1 as compact; 0 would still break lines.
    return JsonConversion::write(*this).dump(indent > 0 ? indent : -1, ' ', false, Document::error_handler_t::replace);
}

std::optional<bool> Json::boolean() const {
    return copyOf(std::get_if<bool>(&value_));
}

std::optional<double> Json::number() const {
    // Whole numbers beyond 2^53 may be rounded here; `int64` returns them exactly.
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
    return copyOf(std::get_if<double>(&value_));
}

std::optional<std::int64_t> Json::int64() const {
    if (const auto* real = std::get_if<double>(&value_)) {
        // 3.0 passes and 3.5 does not. NaN fails the first test, as it equals nothing, and
        // infinity the second. Casting a value out of range would be undefined.
        if (*real != std::trunc(*real) || std::abs(*real) >= 0x1p63) return std::nullopt;
        return static_cast<std::int64_t>(*real);
    }
    return copyOf(std::get_if<std::int64_t>(&value_));
}

std::optional<int> Json::int32() const {
    // Going through `int64` lets 3.0 count as 3 here too.
    const auto whole = int64();
    if (!whole || !std::in_range<int>(*whole)) return std::nullopt;
    return static_cast<int>(*whole);
}

std::optional<std::string> Json::string() const {
    return copyOf(std::get_if<std::string>(&value_));
}

const Json::Array& Json::items() const {
    return orEmpty(std::get_if<Array>(&value_));
}

const Json::Object& Json::members() const {
    return orEmpty(std::get_if<Object>(&value_));
}

const Json& Json::operator[](std::string_view key) const {
    // On anything but an object, `members` gives the same shared empty list each time, so both
    // iterators belong to one container and the result is null.
    const auto member = std::ranges::find(members(), key, &Object::value_type::first);
    return orEmpty(member == members().end() ? nullptr : &member->second);
}

Json& Json::set(std::string_view key, Json value) {
    if (!isObject()) value_ = Object{};
    Object& object = std::get<Object>(value_);
    // A replaced member keeps its position; a new one goes to the end.
    if (const auto member = std::ranges::find(object, key, &Object::value_type::first); member != object.end()) {
        member->second = std::move(value);
    } else {
        object.emplace_back(key, std::move(value));
    }
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Values of different types are equal only if both are numbers. Two whole numbers do not come
    // this way and are compared exactly.
    if (value_.index() != other.value_.index()) return number() && number() == other.number();
    if (!isObject()) return value_ == other.value_;
    // Tries members against each other in any order, so the cost can grow with the square of their
    // number.
    return std::ranges::is_permutation(members(), other.members());
}

}  // namespace platform
