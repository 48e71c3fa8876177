/*
 * Stores named values in one string by appending `id:value,` entries and reads them back by text
 * search. The comma that closes an entry also opens the next, so the search for `,id:` needs a
 * comma in front of the first entry too. Setters append without looking for an earlier entry of
 * the same id, and getters stop at the first match, so the oldest entry wins.
 */
#include "foundation/text/string_make_data.h"

#include <fmt/format.h>

#include "foundation/text/text_of.h"
#include "foundation/util/other_extension.h"
#include "platform/text/format.h"

namespace {

// When `end` is absent, `find` gives `npos` and `substr` returns the whole text.
std::string_view upTo(std::string_view text, std::string_view end) {
    return text.substr(0, text.find(end));
}

}  // namespace

std::string StringMakeData::setInt(std::string_view source, std::string_view id, int value) {
    return fmt::format("{}{}:{},", source, id, value);
}

std::string StringMakeData::setStr(std::string_view source, std::string_view id, std::string_view text) {
    return fmt::format("{}{}:'{}',", source, id, text);
}

std::string StringMakeData::setIntA(std::string_view source, std::string_view id, std::span<const int> values) {
    return fmt::format("{}{}:[{}],", source, id, commaSeparated(values));
}

std::string StringMakeData::setDoubleA(std::string_view source, std::string_view id, std::span<const double> values) {
    return fmt::format("{}{}:[{}],", source, id, commaSeparated(values));
}

std::string StringMakeData::getStr(std::string_view source, std::string_view id) {
    return std::string(getH(source, id));
}

std::optional<int> StringMakeData::getInt(std::string_view source, std::string_view id) {
    return platform::parseInt(getH(source, id));
}

std::optional<std::vector<int>> StringMakeData::getIntA(std::string_view source, std::string_view id) {
    return OtherExtension::ChengeString_TA(getH(source, id));
}

std::optional<std::vector<double>> StringMakeData::getDoubleA(std::string_view source, std::string_view id,
                                                              std::size_t length) {
    const std::string_view text = getH(source, id);
    // Splitting an empty text gives one empty piece, not zero pieces, so a missing entry is
    // answered here before the number parser sees it.
    if (text.empty()) return std::vector<double>(length);
    return OtherExtension::ChengeString_TA<double>(text);
}

std::string_view StringMakeData::getH(std::string_view source, std::string_view id) {
    // The comma and colon make the whole id match: `a` is not found inside `,ba:5,`. The view
    // returned points into `source`, not into this temporary marker, and must not outlive
    // `source`.
    const std::string_view rest = indenxOfAndsubString(source, fmt::format(",{}:", id));
    // Lists contain commas, so they end at `],` instead. In `,b:[1,2],c:5,` the id `b` leaves
    // `[1,2],c:5,` and yields `1,2`.
    if (rest.starts_with('[')) return upTo(rest.substr(1), "],");
    if (rest.starts_with('\'')) return upTo(rest.substr(1), "',");
    return upTo(rest, ",");
}

std::string_view StringMakeData::indenxOfAndsubString(std::string_view source, std::string_view marker) {
    const std::size_t at = source.find(marker);
    return at == std::string_view::npos ? std::string_view() : source.substr(at + marker.size());
}
