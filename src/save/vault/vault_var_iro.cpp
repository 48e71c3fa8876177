/*
 * Turns typed loads and saves into reads and writes of tagged files in the current save store.
 * Loads go through one template that falls back to a default. Saves meet in writeTags, which lays
 * the new tags over the file's content and hands what the disk refuses to the shared `unwritten`
 * store. From there the values go out with the next write to the same file, or when UPD or
 * SaveUnwritten tries again. Loads read the store alone, so a value that is still waiting isn't
 * seen by them.
 */
#include "save/vault/vault_var_iro.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/storage/save_store.h"
#include "platform/time/clock.h"

using platform::Address;
using platform::ReadStatus;
using platform::SaveStore;
using platform::Tags;

namespace {

/// The values that the disk refused, by file, as the latest write of each left them.
class Unwritten {
public:
    /// Seconds until they are tried again; running while anything waits.
    float retryTimer = -1;

    // Returns copies of the names, because writeTags takes entries out and puts them back while
    // SaveUnwritten walks the list.
    [[nodiscard]] std::vector<std::string> files() {
        std::vector<std::string> names;
        for (const auto& waiting : inThisStore()) names.push_back(waiting.first);
        return names;
    }

    /// Hands over what waits for `file`, to be written with it.
    [[nodiscard]] Tags take(std::string_view file) {
        // The entry leaves the map here. Whoever takes it must write it or hand it back through
        // keep, or the values are lost.
        auto& files = inThisStore();
        const auto found = files.find(file);
        if (found == files.end()) return {};
        Tags tags = std::move(found->second);
        files.erase(found);
        return tags;
    }

    // Replaces the file's whole entry, so `tags` must already include what waited before;
    // writeTags sees to that by calling take first. A timer that is still running is left alone,
    // or frequent refused saves would push the retry back again and again.
    void keep(std::string_view file, Tags tags) {
        inThisStore().insert_or_assign(std::string(file), std::move(tags));
        if (retryTimer <= 0) retryTimer = VaultVarIro::kRetryDelay;
    }

    // An address without a tag drops all that waits for its file. With a tag only that one goes,
    // and the file's entry follows once it is empty, so files() names no file without a reason.
    void forget(std::string_view id) {
        const Address address = Address::of(id);
        auto& files = inThisStore();
        const auto found = files.find(address.file);
        if (found == files.end()) return;
        if (!address.tag.empty()) found->second.erase(std::string(address.tag));
        if (address.tag.empty() || found->second.empty()) files.erase(found);
    }

private:
    /// What waited for another save folder is no concern of this one.
    std::map<std::string, Tags, std::less<>>& inThisStore() {
        // The check sits in the one accessor that all the methods use, so values refused in one
        // folder can't be written into another after a switch.
        if (folder_ != SaveStore::current().folder()) {
            files_.clear();
            folder_ = SaveStore::current().folder();
        }
        return files_;
    }

    std::filesystem::path folder_;
    std::map<std::string, Tags, std::less<>> files_;
};

Unwritten unwritten;

/// Writes `tags`, and what still waits for the file, over the file's other tags. What the disk refuses waits on.
bool writeTags(std::string_view file, Tags tags) {
    // merge keeps the entry already present, so the newest value wins. If {a:1, b:2} waits and
    // {a:3} is saved, `tags` becomes {a:3, b:2}; over a file with {a:0, c:5} the result is {a:3,
    // b:2, c:5}.
    tags.merge(unwritten.take(file));
    Tags whole = tags;
    whole.merge(SaveStore::current().readFile(file).value);
    if (SaveStore::current().writeFile(file, whole)) return true;
    // Keeps `tags` and not `whole`: a retry then reads the file's other tags afresh instead of
    // putting back old copies of them.
    unwritten.keep(file, std::move(tags));
    return false;
}

template <class T>
T load(std::string_view id, T init = {}) {
    platform::Stored<T> stored = SaveStore::current().readAs<T>(id);
    return stored ? std::move(stored.value) : std::move(init);
}

template <class T>
std::vector<T> loadArray(std::size_t len, std::string_view id) {
    auto values = load<std::vector<T>>(id);
    // With 5, 6 stored, a `len` of 4 gives 5, 6, 0, 0 and a `len` of 1 gives 5.
    if (len > 0) values.resize(len);
    return values;
}

std::string inFile(std::string_view file, std::string_view tag) {
    return fmt::format("{}?tag={}", file, tag);
}

template <class T>
std::vector<T> loadArrayTag(std::size_t len, int fileID, std::string_view key, std::string_view addHeadName = {}) {
    const std::string id = VaultVarIro::tagId(fileID, key, addHeadName);
    if (len > 0) return loadArray<T>(len, id);
    // Tests whether the read succeeded, not whether the array has entries, so an array that was
    // emptied on purpose isn't refilled from the backup.
    if (auto stored = SaveStore::current().readAs<std::vector<T>>(id)) return std::move(stored.value);
    return load<std::vector<T>>(inFile(VaultVarIro::getBackUpName(fileID), key));
}

}  // namespace

int VaultVarIro::LoadInt(int init, std::string_view key) {
    return load(key, init);
}

float VaultVarIro::LoadFloat(float init, std::string_view key) {
    return load(key, init);
}

double VaultVarIro::LoadDouble(double init, std::string_view key) {
    return load(key, init);
}

bool VaultVarIro::LoadBool(bool init, std::string_view key) {
    return load(key, init);
}

std::string VaultVarIro::LoadString(std::string_view init, std::string_view key) {
    return load(key, std::string(init));
}

double VaultVarIro::LoadDoubleIfErrorInit(double init, std::string_view key, double errorInit) {
    const auto stored = SaveStore::current().readAs<double>(key);
    if (stored) return stored.value;
    // Lets a caller tell a value that was never saved from one that is there but can't be read.
    return stored.status == ReadStatus::Missing ? init : errorInit;
}

std::vector<int> VaultVarIro::LoadIntArray(std::size_t len, std::string_view key) {
    return loadArray<int>(len, key);
}

std::vector<double> VaultVarIro::LoadDoubleArray(std::size_t len, std::string_view key) {
    return loadArray<double>(len, key);
}

std::vector<bool> VaultVarIro::LoadBoolArray(std::size_t len, std::string_view key) {
    return loadArray<bool>(len, key);
}

std::vector<std::string> VaultVarIro::LoadStringArray(std::size_t len, std::string_view key) {
    return loadArray<std::string>(len, key);
}

std::vector<int> VaultVarIro::LoadListInt(std::string_view key) {
    return load<std::vector<int>>(key);
}

template <class Key, class Value>
std::map<Key, Value> VaultVarIro::LoadDict(std::string_view key) {
    return load<std::map<Key, Value>>(key);
}

// The template's body is visible only in this file, so each map type in use needs its line here;
// another type would compile elsewhere and then fail to link.
template std::map<int, int> VaultVarIro::LoadDict(std::string_view);
template std::map<int, std::string> VaultVarIro::LoadDict(std::string_view);
template std::map<std::string, int> VaultVarIro::LoadDict(std::string_view);

bool VaultVarIro::Save(platform::StoredValue value, std::string_view key) {
    const Address address = Address::of(key);
    return writeTags(address.file, {{std::string(address.tag), std::move(value)}});
}

int VaultVarIro::LoadIntTag(int init, int fileID, std::string_view key, std::string_view addHeadName) {
    return LoadInt(init, tagId(fileID, key, addHeadName));
}

float VaultVarIro::LoadFloatTag(float init, int fileID, std::string_view key) {
    return LoadFloat(init, tagId(fileID, key));
}

double VaultVarIro::LoadDoubleTag(double init, int fileID, std::string_view key, std::string_view addHeadName) {
    return LoadDouble(init, tagId(fileID, key, addHeadName));
}

std::string VaultVarIro::LoadStringTag(std::string_view init, int fileID, std::string_view key) {
    return LoadString(init, tagId(fileID, key));
}

std::vector<int> VaultVarIro::LoadIntArrayTag(std::size_t len, int fileID, std::string_view key,
                                              std::string_view addHeadName) {
    return loadArrayTag<int>(len, fileID, key, addHeadName);
}

std::vector<double> VaultVarIro::LoadDoubleArrayTag(std::size_t len, int fileID, std::string_view key) {
    return loadArrayTag<double>(len, fileID, key);
}

std::vector<std::string> VaultVarIro::LoadStringArrayTag(std::size_t len, int fileID, std::string_view key) {
    return loadArrayTag<std::string>(len, fileID, key);
}

std::vector<int> VaultVarIro::LoadListIntTag(int fileID, std::string_view key, std::string_view addHeadName) {
    return LoadListInt(tagId(fileID, key, addHeadName));
}

bool VaultVarIro::SaveTag(platform::StoredValue value, int fileID, std::string_view key) {
    const std::string id = tagId(fileID, key);
    const bool saved = Save(std::move(value), id);
    // Only reports the refusal. The value already waits in `unwritten`, so the caller needn't save
    // it again.
    if (!saved) platform::Log::line("SaveTag失敗:" + id);
    return saved;
}

bool VaultVarIro::SaveTags(platform::Tags tags, int fileID, std::string_view addHeadName) {
    return writeTags(recordName(fileID, addHeadName), std::move(tags));
}

bool VaultVarIro::SaveUnwritten() {
    bool saved = true;
    // An empty set of tags makes writeTags pick up just what waits for the file; if refused again,
    // it is kept again. `&=` lets the remaining files have their turn after a failure.
    for (const std::string& file : unwritten.files()) saved &= writeTags(file, {});
    return saved;
}

void VaultVarIro::UPD(float seconds) {
    if (platform::runsOut(unwritten.retryTimer, seconds)) SaveUnwritten();
}

void VaultVarIro::forgetUnwritten(std::string_view id) {
    unwritten.forget(id);
}

std::string VaultVarIro::recordName(int fileID, std::string_view addHeadName) {
    // Gives "viroD7" for 7, and "irana/viroD7" with the folder "irana/". Existing saves are found
    // by this name, so its form must not change.
    return fmt::format("{}{}{}", addHeadName, headname, fileID);
}

std::string VaultVarIro::getBackUpName(int fileID) {
    // File 7 gives 4 * 7 + 11 = 39, so "bb/v39s". A change to the formula would leave existing
    // backups unfound.
    return fmt::format("{}{}s", backupname, 4 * fileID + 11);
}

std::string VaultVarIro::tagId(int fileID, std::string_view key, std::string_view addHeadName) {
    return inFile(recordName(fileID, addHeadName), key);
}

bool VaultVarIro::backupTag(int fileID) {
    return SaveStore::current().copyFile(recordName(fileID), getBackUpName(fileID));
}

bool VaultVarIro::hukugenTagFileCheck(int fileID) {
    return SaveStore::current().exists(getBackUpName(fileID));
}

bool VaultVarIro::hukugenTag(int fileID) {
    return SaveStore::current().copyFile(getBackUpName(fileID), recordName(fileID));
}
