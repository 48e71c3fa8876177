#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Escapes as a form does: a space becomes "+", and all but letters, digits and "-._~" becomes "%XX".
[[nodiscard]] std::string escapeUrl(std::string_view text);

/// Undoes `escapeUrl`. A "%" that two hexadecimal digits do not follow stands for itself.
[[nodiscard]] std::string unescapeUrl(std::string_view text);

/// Whether `url` is a well-formed https address.
[[nodiscard]] bool isHttpsUrl(const std::string& url);

/// Whether `url` is a well-formed address whose host is this machine, by name or by number.
[[nodiscard]] bool isLoopbackUrl(const std::string& url);

}  // namespace platform
