#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/codec/json.h"
#include "platform/math.h"

namespace playtest {

/// Reads a command line from left to right. Whatever is missing or malformed is a Failure.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    [[nodiscard]] bool nextIsQuoted() const { return rest_.starts_with('"'); }

    std::string_view word();
    /// Which of `words` comes next.
    std::size_t choice(std::initializer_list<std::string_view> words);
    double number();
    /// Not negative, and short enough to count in frames.
    double seconds();
    platform::Vec2 point();

    // These take the rest of the line.
    platform::Json json();
    /// In double quotes with JSON's escapes, or else as it stands.
    std::string text();

private:
    std::string_view rest_;
};

}  // namespace playtest
