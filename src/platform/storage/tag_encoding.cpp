/*
 * Turns tags into bytes and back by recursion over their types: a map into pairs, a pair into key
 * and value, a value into its type's index and contents, down to single numbers. Encoder and
 * Decoder mirror each other, so a change to one layout step needs the same change in the other.
 * The decoder takes bytes off the front of its view, and a failure at any depth passes up as
 * false.
 */
#include "platform/storage/tag_encoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <ranges>
#include <type_traits>
#include <utility>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Encoder {
    std::string bytes;

    template <Number T>
    void put(T number) {
        const auto raw = std::bit_cast<std::array<char, sizeof(T)>>(number);
        bytes.append(raw.data(), raw.size());
    }

    template <std::ranges::range Range>
    void put(const Range& range) {
        put(static_cast<std::uint32_t>(range.size()));
        for (const auto& element : range) put(element);
    }

    template <class Key, class Value>
    void put(const std::pair<Key, Value>& entry) {
        put(entry.first);
        put(entry.second);
    }

    void put(const StoredValue& value) {
        put(static_cast<std::uint8_t>(value.index()));
        std::visit([this](const auto& content) { put(content); }, value);
    }
};

/// Every `take` is false when the bytes run out or make no sense.
struct Decoder {
    std::string_view bytes;

    template <Number T>
    bool take(T& number) {
        std::array<char, sizeof(T)> raw;
        if (bytes.copy(raw.data(), raw.size()) < raw.size()) return false;
        bytes.remove_prefix(raw.size());
        // A bool may only hold 0 or 1, so its byte is compared and not copied; any other byte
        // reads as true.
        if constexpr (std::is_same_v<T, bool>) {
            number = raw[0] != 0;
        } else {
            number = std::bit_cast<T>(raw);
        }
        return true;
    }

    template <std::ranges::range Range>
    bool take(Range& range) {
        return takeElements<typename Range::value_type>(range);
    }

    template <class Key, class Value, class Order>
    bool take(std::map<Key, Value, Order>& map) {
        // The elements of a map have const keys, which cannot be read into, so pairs with plain
        // keys are read instead.
        return takeElements<std::pair<Key, Value>>(map);
    }

    template <class Key, class Value>
    bool take(std::pair<Key, Value>& entry) {
        return take(entry.first) && take(entry.second);
    }

    bool take(StoredValue& value) {
        std::uint8_t type = 0;
        if (!take(type)) return false;
        std::optional<StoredValue> empty = emptyValueOfType(type);
        if (!empty) return false;
        // Makes the recorded type the active one, so that the visit picks the matching `take`.
        value = std::move(*empty);
        return std::visit([this](auto& content) { return take(content); }, value);
    }

    /// Grows the collection one element at a time, so a wild count cannot reserve wild memory.
    template <class Element, class Range>
    bool takeElements(Range& range) {
        std::uint32_t count = 0;
        if (!take(count)) return false;
        for (; count > 0; --count) {
            Element element{};
            if (!take(element)) return false;
            // For a map the end is only a hint, quick for keys in sorted order. A key that comes
            // twice keeps its first value.
            range.insert(range.end(), std::move(element));
        }
        return true;
    }
};

}  // namespace

std::string encodeTags(const Tags& tags) {
    Encoder encoder;
    // One tag "gei" with the int 5 takes 16 bytes: count 1 in four, length 3 in four, three
    // letters, type index 1 in one, and the number in four.
    encoder.put(tags);
    return std::move(encoder.bytes);
}

std::optional<Tags> decodeTags(std::string_view bytes) {
    Decoder decoder{bytes};
    Tags tags;
    // Bytes left over after the last tag are refused as well.
    if (!decoder.take(tags) || !decoder.bytes.empty()) return std::nullopt;
    return tags;
}

}  // namespace platform
