/*
 * Escapes and unescapes form text byte by byte, and judges addresses by their parsed scheme or
 * host. An address that libcurl cannot parse yields no part at all, so both checks answer false
 * for it.
 */
#include "platform/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <charconv>
#include <memory>
#include <optional>

namespace platform {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::optional<char> hexByte(std::string_view digits) {
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    // Parsing stops at the first character that is no hexadecimal digit, so "4" and "4g" consume
    // one character and are refused.
    return end - digits.data() == 2 ? std::optional<char>(byte) : std::nullopt;
}

/// Read by the parser that will also make the request, so that the two cannot disagree.
std::string urlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
    return owned.get();
}

}  // namespace

std::string escapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (isUnreserved(c)) {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            // Without the cast, a byte above 0x7f would be negative where char is signed. "é" in
            // UTF-8 is the bytes C3 A9 and becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string unescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const auto byte = text[i] == '%' ? hexByte(text.substr(i + 1, 2)) : std::nullopt) {
            plain += *byte;
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

bool isHttpsUrl(const std::string& url) {
    return urlPart(url, CURLUPART_SCHEME) == "https";
}

bool isLoopbackUrl(const std::string& url) {
    const std::string host = urlPart(url, CURLUPART_HOST);
    if (host == "localhost" || host == "[::1]") return true;
    in_addr address{};
    // inet_pton stores the address in network order, so it is turned round before the shift. Only
    // the first of the four numbers is compared, and the whole 127 block passes.
    return inet_pton(AF_INET, host.c_str(), &address) == 1 &&
           ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

}  // namespace platform
