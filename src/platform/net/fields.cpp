/*
 * Keeps fields in a plain list that is searched from the front, and `set` replaces a known name's
 * value where it stands. `split` and `join` deal only with "&" and "="; `decode` and `encode` add
 * the escaping around them, and the typed getters parse what `text` finds.
 */
#include "platform/net/fields.h"

#include <algorithm>
#include <ranges>

#include "platform/net/url.h"
#include "platform/text/format.h"

namespace platform {
namespace {

/// Far more than any form or reply holds; it keeps a hostile body from costing quadratic time.
constexpr int kMostPieces = 1024;

}  // namespace

Fields Fields::decode(std::string_view body) {
    Fields form;
    // Split first and unescaped after, so that an escaped "&" or "=" stays part of its value:
    // "a=1%262" gives "1&2".
    for (const auto& [name, value] : split(body)) form.set(unescapeUrl(name), unescapeUrl(value));
    return form;
}

std::string Fields::encode() const {
    Fields escaped;
    for (const auto& [name, value] : fields_) escaped.fields_.emplace_back(escapeUrl(name), escapeUrl(value));
    return escaped.join();
}

Fields Fields::split(std::string_view text) {
    Fields pairs;
    for (int pieces = 0; pieces < kMostPieces; ++pieces) {
        const std::string_view piece = text.substr(0, text.find('&'));
        if (const auto equals = piece.find('='); equals != piece.npos) {
            pairs.set(piece.substr(0, equals), piece.substr(equals + 1));
        }
        // The last piece has no "&" after it and is all that is left; removing one character more
        // would run past the end.
        if (piece.size() == text.size()) break;
        text.remove_prefix(piece.size() + 1);
    }
    return pairs;
}

std::string Fields::join() const {
    std::string text;
    // Each pair adds at least its "=", so the text is empty only before the first one.
    for (const auto& [name, value] : fields_) text += (text.empty() ? "" : "&") + name + '=' + value;
    return text;
}

void Fields::set(std::string_view name, std::string_view value) {
    if (const auto field = std::ranges::find(fields_, name, &Field::first); field != fields_.end()) {
        field->second = value;
    } else {
        fields_.emplace_back(name, value);
    }
}

void Fields::set(std::string_view name, double value) {
    set(name, toText(value));
}

bool Fields::contains(std::string_view name) const {
    return std::ranges::find(fields_, name, &Field::first) != fields_.end();
}

std::optional<std::string> Fields::text(std::string_view name) const {
    const auto field = std::ranges::find(fields_, name, &Field::first);
    return field == fields_.end() ? std::nullopt : std::optional(field->second);
}

std::optional<double> Fields::number(std::string_view name) const {
    return parseDouble(text(name).value_or(""));
}

std::optional<int> Fields::integer(std::string_view name) const {
    return parseInt(text(name).value_or(""));
}

}  // namespace platform
