#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// The whole of a regular file; none when it is missing or cannot be read.
[[nodiscard]] std::optional<std::string> readWholeFile(const std::filesystem::path& file);

/// Replaces `file` by write, fsync and rename, so a failure, a kill or a power cut leaves the old one. Creates its
/// folder when that is missing.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// An open file descriptor, closed with the object.
class FileDescriptor {
public:
    /// Takes the flags of open(2). After a failure the object tests as false and errno says why.
    FileDescriptor(const std::filesystem::path& path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return number_ >= 0; }
    [[nodiscard]] int number() const { return number_; }

private:
    int number_;
};

}  // namespace platform
