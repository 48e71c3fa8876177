/*
 * Finds data files beside the running program, whatever the working directory is, and reads them
 * whole or throws a StartupError.
 */
#include "platform/host/assets.h"

#include <fstream>
#include <sstream>

namespace platform {

std::filesystem::path assetPath(std::string_view name) {
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder / name;
}

std::string readDataFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream without an error, so it needs a check of its
    // own.
    if (!file || std::filesystem::is_directory(path)) throw StartupError("cannot read " + path.string());
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

}  // namespace platform
