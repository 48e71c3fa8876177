/*
 * Cuts, hashes, splits and replaces text, shrinking a local view as it searches, so the caller's
 * text is left alone.
 */
#include "foundation/text/vkr_str.h"

#include <algorithm>

#include "platform/codec/digest.h"
#include "platform/text/utf8.h"

std::string VKRStr::MaxSubstring(std::string_view text, int maxLen) {
    // A negative length counts as 0.
    return platform::utf8::substring(text, 0, std::max(maxLen, 0));
}

std::string VKRStr::GetMD5HashString(std::string_view text) {
    return platform::md5Hex(text);
}

std::vector<std::string_view> VKRStr::split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator is a piece too: `a,` gives `a` and an empty one.
    pieces.push_back(text);
    return pieces;
}

std::string VKRStr::replaced(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match at 0 forever without shortening `text`.
    if (from.empty()) return std::string(text);

    std::string result;
    // Inserted text is not searched again, so `to` may contain `from`.
    for (std::size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}
