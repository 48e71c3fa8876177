#pragma once

#include <string_view>

#include "platform/net/fields.h"

/// A report to the developers, through the mail endpoint.
struct SupportMail {
    /// The subject ends with the language and the number of items. The message begins with a line each on the
    /// player, the device and the game.
    [[nodiscard]] static platform::Fields form(std::string_view subjectHead, std::string_view body, double mid);
};
