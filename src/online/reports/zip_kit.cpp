/*
 * Packs the files below a folder into a zip archive. The list of entries is complete before the
 * archive is written, so an archive placed in the same folder does not take itself in while it
 * grows.
 */
#include "online/reports/zip_kit.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/log.h"

namespace fs = std::filesystem;

bool ZipKit::compressDir_SizeLimit(fs::path sourceDir, int level, fs::path zipArchive, bool includeRoot,
                                   std::uintmax_t limitByte, Exclusions zyogai) {
    // A path such as "save/" has no last name. Its parent is "save", which the default archive
    // name and the root entry both need.
    if (!sourceDir.has_filename()) sourceDir = sourceDir.parent_path();
    if (zipArchive.empty()) zipArchive = sourceDir.string() + ".zip";
    const std::vector<platform::ZipEntry> entries = fillLists_SizeLimit(sourceDir, includeRoot, limitByte, zyogai);
    return !entries.empty() && platform::writeZip(zipArchive, entries, std::clamp(level, 0, 9));
}

std::vector<platform::ZipEntry> ZipKit::fillLists_SizeLimit(const fs::path& sourceDir, bool includeRoot,
                                                            std::uintmax_t limitByte, Exclusions zyogai) {
    std::vector<platform::ZipEntry> entries;
    // A folder that cannot be opened yields no files instead of an exception, and the caller then
    // returns false.
    std::error_code error;
    for (const fs::directory_entry& file :
         fs::recursive_directory_iterator(sourceDir, fs::directory_options::skip_permission_denied, error)) {
        const fs::path name = file.path().lexically_relative(sourceDir);
        // A link could point anywhere on the machine, and the report leaves it.
        if (file.is_symlink(error)) {
            platform::Log::line(fmt::format("The report leaves out the link {}", name.native()));
            continue;
        }
        // is_regular_file follows links, which is why links are sorted out first. A size that
        // cannot be read comes back as the largest value and so fails the limit.
        if (!file.is_regular_file(error) || file.file_size(error) >= limitByte || isZyogai(name.native(), zyogai))
            continue;
        entries.push_back({file.path(), includeRoot ? sourceDir.filename() / name : name});
    }
    // The order of a directory walk is unspecified; sorting gives the same folder the same entry
    // order each time.
    std::ranges::sort(entries, {}, &platform::ZipEntry::name);
    return entries;
}

// Matches anywhere in the relative path and minds the case: ".js" also leaves out "log.json" and
// whatever lies in a folder "a.js".
bool ZipKit::isZyogai(std::string_view name, Exclusions zyogai) {
    return std::ranges::any_of(zyogai,
                               [name](std::string_view text) { return name.find(text) != std::string_view::npos; });
}
