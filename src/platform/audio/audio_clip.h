#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// A sound file of the game's data. It is read when it is first heard.
struct AudioClip {
    std::filesystem::path file;

    /// The clip "audio/<name>.wav"; throws StartupError when there is none.
    [[nodiscard]] static const AudioClip& named(std::string_view name);
};

}  // namespace platform
