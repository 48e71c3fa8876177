/*
 * Takes a command line apart from the left, one typed argument at a time. The readers build on
 * word, which cuts the next word off rest_, or on json, which uses up everything left. rest_ is a
 * view, so the line must outlive the object.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/text/format.h"
#include "playtest/playtest.h"

namespace playtest {

Arguments::Arguments(std::string_view line) : rest_(platform::trimmed(line)) {}

std::string_view Arguments::word() {
    if (rest_.empty()) throw Failure("an argument is missing");
    const std::string_view next = rest_.substr(0, rest_.find_first_of(" \t"));
    // Trimming again keeps an empty rest_ equivalent to having no argument left.
    rest_ = platform::trimmed(rest_.substr(next.size()));
    return next;
}

std::size_t Arguments::choice(std::initializer_list<std::string_view> words) {
    const auto chosen = std::ranges::find(words, word());
    if (chosen == words.end()) throw Failure(fmt::format("expected {}", fmt::join(words, " or ")));
    // The result is a position in words: the second of two choices gives 1.
    return static_cast<std::size_t>(chosen - words.begin());
}

double Arguments::number() {
    const std::string_view next = word();
    if (const auto parsed = platform::parseDouble(next)) return *parsed;
    throw Failure(fmt::format("{} is not a number", next));
}

double Arguments::seconds() {
    constexpr double kLongest = 1e10;
    const double duration = number();
    if (duration < 0 || duration > kLongest) throw Failure(fmt::format("{} is not a duration", duration));
    return duration;
}

platform::Vec2 Arguments::point() {
    const double x = number();
    return {x, number()};
}

platform::Json Arguments::json() {
    const std::string_view all = std::exchange(rest_, {});
    if (auto parsed = platform::Json::parse(all)) return *std::move(parsed);
    throw Failure(fmt::format("{} is not JSON", all));
}

std::string Arguments::text() {
    if (rest_.empty()) throw Failure("a text is missing");
    if (!nextIsQuoted()) return std::string(std::exchange(rest_, {}));
    // A quoted text has to span the whole rest, so anything after the closing quote makes it
    // invalid JSON.
    if (auto quoted = json().string()) return *std::move(quoted);
    throw Failure("a quoted text is not one string");
}

}  // namespace playtest
