/*
 * Writes files into a new archive with libzip. Entries are only registered at first; their files
 * are read when the archive is closed, so they must stay in place until then.
 */
#include "platform/codec/zip.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

bool add(zip_t* archive, const ZipEntry& entry, int level) {
    zip_source_t* source = zip_source_file(archive, entry.file.c_str(), 0, 0);
    if (!source) return false;
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive takes over the source only when adding succeeds; until then it must be freed
        // here.
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level) == 0;
}

}  // namespace

bool writeZip(const std::filesystem::path& archive, std::span<const ZipEntry> entries, int level) {
    // An early return discards the archive, so nothing registered so far is written.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    if (!zip) return false;
    for (const ZipEntry& entry : entries) {
        if (!add(zip.get(), entry, std::clamp(level, 0, 9))) return false;
    }
    // A failed close does not free the archive, so the pointer still owns it and discards it.
    if (zip_close(zip.get()) != 0) return false;
    static_cast<void>(zip.release());  // Closing has freed it.
    return true;
}

}  // namespace platform
