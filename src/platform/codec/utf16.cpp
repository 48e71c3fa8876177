/*
 * Converts between UTF-8 and little-endian UTF-16 bytes, replacing malformed input instead of
 * failing. Encoding repairs the UTF-8 first; decoding takes one character at a time off the front
 * of the view.
 */
#include "platform/codec/utf16.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xfffd;

bool isSurrogate(char32_t unit) {
    // Surrogates run from d800 to dfff: leads up to dbff, trails from dc00.
    return (unit & 0xf800) == 0xd800;
}
bool isLead(char32_t unit) {
    return (unit & 0xfc00) == 0xd800;
}
bool isTrail(char32_t unit) {
    return (unit & 0xfc00) == 0xdc00;
}

char32_t firstUnit(std::string_view bytes) {
    // Needs at least two bytes. The casts keep bytes above 0x7f from turning negative.
    return static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
}

char32_t takeCharacter(std::string_view& bytes) {
    const char32_t unit = firstUnit(bytes);
    bytes.remove_prefix(2);
    if (!isSurrogate(unit)) return unit;
    // Only the bad unit has been consumed, so the one after it is still read in its own right.
    if (!isLead(unit) || bytes.size() < 2 || !isTrail(firstUnit(bytes))) return kReplacement;

    const char32_t trail = firstUnit(bytes);
    bytes.remove_prefix(2);
    // Each half carries ten bits: d83d and de00 give 0x10000 + 0xf600, which is U+1F600.
    return 0x10000 + ((unit & 0x3ff) << 10 | (trail & 0x3ff));
}

}  // namespace

std::string toUtf16Bytes(std::string_view text) {
    std::string valid;
    // The space lets a sequence that is cut off at the end be replaced like any other.
    const std::string padded = std::string(text) + ' ';
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    // Takes the added space off again.
    valid.pop_back();

    std::u16string units;
    // This conversion throws on malformed text, so it must come after the repair.
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    std::string bytes;
    for (const char16_t unit : units) bytes += {static_cast<char>(unit & 0xff), static_cast<char>(unit >> 8)};
    return bytes;
}

std::string fromUtf16Bytes(std::string_view bytes) {
    std::string text;
    while (bytes.size() >= 2) utf8::append(takeCharacter(bytes), std::back_inserter(text));
    if (!bytes.empty()) utf8::append(kReplacement, std::back_inserter(text));
    return text;
}

}  // namespace platform
