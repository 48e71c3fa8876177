#pragma once

/// The tags that set a reward's picture into a line of text.
struct InlineIcon {
    static constexpr const char* kCrystal = "<sprite=\"VKREmoji\" index=4>";
    static constexpr const char* kRedChest = "<sprite=\"VKREmoji\" index=6>";
    static constexpr const char* kGoldChest = "<sprite=\"VKREmoji\" index=8>";
};
