#include "platform/text/missing.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace platform {
namespace {

std::set<std::string, std::less<>> reported;

}  // namespace

void reportMissingText(std::string_view shown) {
    if (!shown.empty() && !reported.contains(shown)) reported.emplace(shown);
}

bool containsMissingText(std::string_view text) {
    return std::ranges::any_of(reported, [text](const std::string& shown) { return text.find(shown) != text.npos; });
}

}  // namespace platform
