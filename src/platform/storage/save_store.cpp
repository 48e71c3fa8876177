/*
 * Keeps typed values in sealed files under one locked folder. A read splits the identifier into
 * file and tag, checks the path, loads the whole file, opens its envelope and decodes the tags. A
 * write does the same, changes the tags and seals the whole set again. The constructor locks the
 * folder and tries its saves before the store becomes current. The destructor runs the registered
 * callbacks while the store can still be used.
 */
#include "platform/storage/save_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <stdexcept>

#include "platform/codec/digest.h"
#include "platform/host/assets.h"
#include "platform/log.h"
#include "platform/storage/tag_encoding.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTagMark = "?tag=";

/// No step of the path is empty or starts with a dot, which rules out "/", ".." and the drafts of `replaceFile`.
bool staysInside(std::string_view file) {
    // The added slashes let two searches cover the first and last steps too: "../x" becomes
    // "/../x/", which holds "/.", and an empty name becomes "//". A zero byte would end the path
    // early in system calls.
    const std::string path = fmt::format("/{}/", file);
    return path.find("//") == path.npos && path.find("/.") == path.npos && path.find('\0') == path.npos;
}

fs::path created(fs::path folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw StartupError(fmt::format("Cannot create the save folder {}: {}", folder.string(), error.message()));
    return folder;
}

bool succeeded(std::string_view action, std::string_view file, std::error_code error) {
    if (error) Log::error(fmt::format("Cannot {} the save file {}: {}", action, file, error.message()));
    return !error;
}

}  // namespace

// "viroD81?tag=gei" has the mark at 7, so the file is the first 7 characters and the tag starts at
// 12. Both parts are views into `id`, which must outlive the address.
Address Address::of(std::string_view id) {
    const std::size_t mark = id.find(kTagMark);
    if (mark == id.npos) return {.file = id};
    return {.file = id.substr(0, mark), .tag = id.substr(mark + kTagMark.size())};
}

// Locking the folder itself writes nothing, and the lock ends with the process however that ends.
SaveStore::SaveStore(fs::path folder, std::string_view password)
    : folder_(created(std::move(folder))), lock_(folder_, O_RDONLY | O_DIRECTORY), envelope_(password) {
    if (!lock_) throw StartupError(fmt::format("Cannot open the save folder {}", folder_.string()));
    // With LOCK_NB the call returns at once instead of waiting for the other holder. Only
    // EWOULDBLOCK means that there is one; after another failure the store opens without the lock.
    if (::flock(lock_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartupError(fmt::format("The save folder {} is locked by another running game", folder_.string()));
    }
    if (holdsOnlyForeignSaves()) {
        throw StartupError(
            fmt::format("The saves in {} need another save password or a later version of the game", folder_.string()));
    }
    // Comes last, so a constructor that throws leaves the former store current.
    current_ = this;
}

SaveStore::~SaveStore() {
    for (const auto& forget : forgetOnClose_) forget();
    // A store opened after this one has taken its place and stays current.
    if (current_ == this) current_ = nullptr;
}

SaveStore& SaveStore::current() {
    if (!current_) throw std::logic_error("No save folder is open");
    return *current_;
}

bool SaveStore::exists(std::string_view id) const {
    const auto [file, tag] = Address::of(id);
    // A tag can only be found by decoding its file. For a plain key the look at the folder is
    // enough, and `readFile` relies on that to tell a damaged file from a missing one.
    if (!tag.empty()) return static_cast<bool>(read(id));
    const auto path = pathOf(file);
    std::error_code ignored;
    return path && fs::is_regular_file(*path, ignored);
}

Stored<StoredValue> SaveStore::read(std::string_view id) const {
    const auto [file, tag] = Address::of(id);
    Stored<Tags> tags = readFile(file);
    if (!tags) return {tags.status};
    // A plain key has the empty tag, so it takes the same way as the others.
    const auto found = tags.value.find(tag);
    if (found == tags.value.end()) return {ReadStatus::Missing};
    return {ReadStatus::Found, std::move(found->second)};
}

bool SaveStore::write(std::string_view id, StoredValue value) {
    const auto [file, tag] = Address::of(id);
    // For a missing or damaged file this is an empty set, and the new value becomes its only tag.
    // `writeFile` then sets the damaged bytes aside.
    Tags tags = readFile(file).value;
    tags.insert_or_assign(std::string(tag), std::move(value));
    return writeFile(file, tags);
}

bool SaveStore::remove(std::string_view id) {
    // Also settles a tag in a file that cannot be read: it does not count as existing, and the
    // file stays untouched.
    if (!exists(id)) return true;
    const auto [file, tag] = Address::of(id);
    if (!tag.empty()) {
        Stored<Tags> tags = readFile(file);
        tags.value.erase(std::string(tag));
        // The file stays when its last tag goes, holding an empty set. The status is asked again
        // because this is a second read from disk.
        return tags && writeFile(file, tags.value);
    }
    const auto path = pathOf(file);
    if (!path) return succeeded("remove", file, std::make_error_code(std::errc::invalid_argument));
    std::error_code error;
    fs::remove(*path, error);
    return succeeded("remove", file, error);
}

Stored<Tags> SaveStore::readFile(std::string_view file) const {
    const auto bytes = bytesOf(file);
    // A failure to read, open or decode ends here alike as none. Whether the file is there then
    // decides between damaged and missing.
    if (auto tags = bytes ? decode(*bytes) : std::nullopt) return {ReadStatus::Found, std::move(*tags)};
    return {exists(file) ? ReadStatus::Damaged : ReadStatus::Missing};
}

bool SaveStore::writeFile(std::string_view file, const Tags& tags) {
    const Stored<Tags> old = readFile(file);
    // The flag is tested here too, so that even an unchanged write fails while the disk counts as
    // full. A NaN never equals itself, so tags that hold one are written each time.
    if (old && old.value == tags && !diskFull_) return true;  // Reading is far cheaper than waiting for the disk.
    // When the damaged bytes cannot be kept, the write stops before it would replace them.
    if (old.status == ReadStatus::Damaged && !setAside(file)) return false;
    return replace(file, envelope_.seal(encodeTags(tags)));
}

bool SaveStore::copyFile(std::string_view source, std::string_view target) {
    const auto bytes = bytesOf(source);
    // Decoding only proves that the source can be read. The bytes go on as they were sealed.
    if (!bytes || !decode(*bytes)) return false;
    if (readFile(target).status == ReadStatus::Damaged && !setAside(target)) return false;
    return replace(target, *bytes);
}

bool SaveStore::setAside(std::string_view file) {
    if (!exists(file)) return true;
    if (const auto bytes = bytesOf(file)) {
        // The name comes from the contents, so setting the same bytes aside twice gives one copy,
        // while other damage gets another name. The original stays until the caller replaces it.
        return replace(fmt::format("{}.damaged-{}", file, md5Hex(*bytes).substr(0, 8)), *bytes);
    }
    // What cannot even be read can still be moved.
    const auto from = pathOf(file);
    // Without bytes there is no checksum for the name, so a later file moved this way takes the
    // place of an earlier one.
    const auto to = pathOf(fmt::format("{}.damaged", file));
    if (!from || !to) return succeeded("set aside", file, std::make_error_code(std::errc::invalid_argument));
    std::error_code error;
    fs::rename(*from, *to, error);
    return succeeded("set aside", file, error);
}

std::optional<fs::path> SaveStore::pathOf(std::string_view file) const {
    if (!staysInside(file)) return std::nullopt;
    return folder_ / file;
}

std::optional<std::string> SaveStore::bytesOf(std::string_view file) const {
    const auto path = pathOf(file);
    return path ? readWholeFile(*path) : std::nullopt;
}

std::optional<Tags> SaveStore::decode(std::string_view bytes) const {
    const auto contents = envelope_.open(bytes);
    return contents ? decodeTags(*contents) : std::nullopt;
}

// A mistyped password must not look like a folder full of damage, to be set aside for a new game.
bool SaveStore::holdsOnlyForeignSaves() const {
    // Damaged files are skipped, as they say nothing about the password. One save that decodes is
    // enough to accept the folder, and an empty folder is accepted as well. Two intact saves that
    // do not decode, beside a torn one, give true.
    bool foreign = false;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ignored)) {
        const auto bytes = readWholeFile(entry.path());
        if (!bytes || !Envelope::isIntact(*bytes)) continue;
        if (decode(*bytes)) return false;
        foreign = true;
    }
    return foreign;
}

bool SaveStore::replace(std::string_view file, std::string_view bytes) {
    const auto path = pathOf(file);
    if (!path) return succeeded("write", file, std::make_error_code(std::errc::invalid_argument));
    // Tested after the path, so a bad name is reported as such even while the disk counts as full.
    if (diskFull_) return succeeded("write", file, std::make_error_code(std::errc::no_space_on_device));
    return succeeded("write", file, replaceFile(*path, bytes));
}

}  // namespace platform
