/*
 * Converts between UTF-8 and UTF-32 so that counting and cutting work on whole code points. Both
 * decode the full text first, and a cut is then encoded again.
 */
#include "platform/text/utf8.h"

#include <iterator>

#include <utf8.h>

namespace platform::utf8 {

std::size_t length(std::string_view text) {
    return decode(text).size();
}

std::string substring(std::string_view text, std::size_t first, std::size_t count) {
    const std::u32string characters = decode(text);
    if (first >= characters.size()) return {};
    return encode(std::u32string_view(characters).substr(first, count));
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        // Everything before this point is valid, which the unchecked conversion below relies on.
        const auto malformed = ::utf8::find_invalid(text.begin(), text.end());
        ::utf8::unchecked::utf8to32(text.begin(), malformed, std::back_inserter(characters));
        if (malformed == text.end()) break;
        characters += U'\uFFFD';
        // Steps over one byte, so two stray bytes in a row give two U+FFFD.
        text = {malformed + 1, text.end()};
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    ::utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

}  // namespace platform::utf8
