#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Something that keeps the game from starting. Its text is the one line that the player sees.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a file of the game's data lies, such as "tables/floors.tsv": in assets/, beside the program.
[[nodiscard]] std::filesystem::path assetPath(std::string_view name);

/// The whole of a data file; throws StartupError when it cannot be read.
[[nodiscard]] std::string readDataFile(const std::filesystem::path& path);

}  // namespace platform
