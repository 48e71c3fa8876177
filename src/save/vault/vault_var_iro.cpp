#include "save/vault/vault_var_iro.h"

#include <fmt/format.h>

#include <utility>

#include "platform/log.h"
#include "platform/storage/save_store.h"

using platform::ReadStatus;
using platform::SaveStore;

namespace {

template <class T>
T load(std::string_view id, T init = {}) {
    platform::Stored<T> stored = SaveStore::current().readAs<T>(id);
    return stored ? std::move(stored.value) : std::move(init);
}

template <class T>
std::vector<T> loadArray(std::size_t len, std::string_view id) {
    auto values = load<std::vector<T>>(id);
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

template std::map<int, int> VaultVarIro::LoadDict(std::string_view);
template std::map<int, std::string> VaultVarIro::LoadDict(std::string_view);
template std::map<std::string, int> VaultVarIro::LoadDict(std::string_view);

bool VaultVarIro::Save(platform::StoredValue value, std::string_view key) {
    return SaveStore::current().write(key, std::move(value));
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
    if (!saved) platform::Log::line("SaveTag失敗:" + id);
    return saved;
}

bool VaultVarIro::SaveTags(platform::Tags tags, int fileID, std::string_view addHeadName) {
    const std::string file = recordName(fileID, addHeadName);
    tags.merge(SaveStore::current().readFile(file).value);
    return SaveStore::current().writeFile(file, tags);
}

std::string VaultVarIro::recordName(int fileID, std::string_view addHeadName) {
    return fmt::format("{}{}{}", addHeadName, headname, fileID);
}

std::string VaultVarIro::getBackUpName(int fileID) {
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
