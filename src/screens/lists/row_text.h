#pragma once

#include <string>
#include <string_view>

/// The coloured texts and the figures of list rows.
struct RowText {
    /// On a button: red while the player cannot pay it.
    [[nodiscard]] static std::string price(std::string_view amount, bool affordable);
    /// On the button of something that is not on sale yet.
    [[nodiscard]] static std::string greyed(std::string_view text);
    /// What the next level brings; plain when it changes nothing.
    [[nodiscard]] static std::string gain(std::string_view text, bool changes = true);
    [[nodiscard]] static std::string condition(std::string_view text, bool met);

    /// As a multiple of the normal speed, 100.
    [[nodiscard]] static std::string speed(float speed);
    [[nodiscard]] static std::string seconds(float seconds);
};
