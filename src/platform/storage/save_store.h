#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/envelope.h"
#include "platform/storage/files.h"
#include "platform/storage/stored_value.h"

namespace platform {

enum class ReadStatus { Found, Missing, WrongType, Damaged };

/// The file that an identifier names, and the tag in it; a plain key has a file of its own and no tag.
struct Address {
    std::string_view file;
    std::string_view tag;

    [[nodiscard]] static Address of(std::string_view id);
};

/// The answer to a read. `value` is zero or empty unless it was found.
template <class T>
struct Stored {
    ReadStatus status = ReadStatus::Missing;
    T value{};

    explicit operator bool() const { return status == ReadStatus::Found; }
};

/// The save folder: typed values in checksummed, encrypted files.
///
/// An identifier is a plain key ("crystal", "irana/glrt"), which has a file to itself, or a file and a tag in it
/// ("viroD81?tag=gei"). One that would leave the folder is missing to reads and fails writes. Nothing is cached: a read
/// tells what is on disk, and a write that returns true is there. A write that fails logs why and leaves the old file.
class SaveStore {
public:
    /// Creates and locks `folder`, and is `current()` from then on. Throws `StartupError` when the folder cannot be
    /// used, another game holds it, or its saves need another password or a later version.
    SaveStore(std::filesystem::path folder, std::string_view password);
    ~SaveStore();

    /// The store that the host has opened.
    [[nodiscard]] static SaveStore& current();

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

    /// Has `forget` called when the store closes, by whatever keeps what it read from the folder: the next store,
    /// which may be another folder, is read afresh.
    void onClose(std::function<void()> forget) { forgetOnClose_.push_back(std::move(forget)); }

    /// While set, every write fails as on a full disk.
    void setDiskFull(bool full) { diskFull_ = full; }

    // Single values.

    /// A file exists even when it is damaged; a tag only in a file that can be read.
    [[nodiscard]] bool exists(std::string_view id) const;
    [[nodiscard]] Stored<StoredValue> read(std::string_view id) const;
    template <class T>
    [[nodiscard]] Stored<T> readAs(std::string_view id) const;
    /// Keeps the file's other tags.
    [[nodiscard]] bool write(std::string_view id, StoredValue value);
    /// Removes a tag or a whole file. True when it is gone, or never was there.
    bool remove(std::string_view id);

    // Whole files.

    [[nodiscard]] Stored<Tags> readFile(std::string_view file) const;
    /// Makes `tags` the whole of `file`. A damaged file is set aside first.
    [[nodiscard]] bool writeFile(std::string_view file, const Tags& tags);
    /// Copies byte for byte, but only a source that can be read. A damaged target is set aside first.
    [[nodiscard]] bool copyFile(std::string_view source, std::string_view target);
    /// Keeps the file's bytes as "<file>.damaged-<checksum>", for whoever tries to rescue them.
    [[nodiscard]] bool setAside(std::string_view file);

private:
    [[nodiscard]] std::optional<std::filesystem::path> pathOf(std::string_view file) const;
    [[nodiscard]] std::optional<std::string> bytesOf(std::string_view file) const;
    [[nodiscard]] std::optional<Tags> decode(std::string_view bytes) const;
    [[nodiscard]] bool holdsOnlyForeignSaves() const;
    [[nodiscard]] bool replace(std::string_view file, std::string_view bytes);

    static inline SaveStore* current_ = nullptr;

    std::filesystem::path folder_;
    FileDescriptor lock_;
    Envelope envelope_;
    bool diskFull_ = false;
    std::vector<std::function<void()>> forgetOnClose_;
};

template <class T>
Stored<T> SaveStore::readAs(std::string_view id) const {
    Stored<StoredValue> stored = read(id);
    if (!stored) return {stored.status};
    T* value = std::get_if<T>(&stored.value);
    if (!value) return {ReadStatus::WrongType};
    return {ReadStatus::Found, std::move(*value)};
}

}  // namespace platform
