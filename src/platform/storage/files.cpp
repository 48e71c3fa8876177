/*
 * Reads a file in one piece, and replaces one through a draft beside it: the draft is written and
 * synced, renamed over the target, and the folder synced last. System failures become error codes
 * from errno, which must be read before another call can change it. FileDescriptor closes its
 * number at the end of the scope.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeThrough(const fs::path& path, std::string_view bytes) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file) return lastError();
    // write(2) may take fewer bytes than it is offered, so the loop drops what was taken and
    // offers the rest. A call that a signal interrupts is repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return ::fsync(file.number()) == 0 ? std::error_code() : lastError();
}

/// Makes a change of names durable. Some file systems cannot, and either way a whole file stands under the name.
void syncFolder(const fs::path& path) {
    if (const FileDescriptor folder(path, O_RDONLY | O_DIRECTORY); folder) ::fsync(folder.number());
}

}  // namespace

std::optional<std::string> readWholeFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::error_code replaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    // True only when a folder was made, whose name must then reach the disk through its parent.
    if (fs::create_directories(folder, error)) syncFolder(folder / "..");
    if (error) return error;

    // One draft name for each file, so kills leave no growing litter.
    const fs::path draft = folder / ("." + file.filename().string() + ".new");
    error = writeThrough(draft, bytes);
    // Comes after the sync, so the name never passes to a half-written draft.
    if (!error) fs::rename(draft, file, error);
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    syncFolder(folder);
    return {};
}

FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : number_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}

FileDescriptor::~FileDescriptor() {
    if (*this) ::close(number_);
}

}  // namespace platform
