#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/stored_value.h"

/// Typed loads and saves by identifier, and the names and backups of the record files.
///
/// A load never fails: what is missing or unreadable gives the default. A save tells whether it reached the disk, and
/// leaves the old value when it did not; the value is then tried again, until it is written or overtaken.
struct VaultVarIro {
    /// Seconds until a refused write is tried again.
    static constexpr float kRetryDelay = 2;
    static constexpr std::string_view headname = "viroD";
    static constexpr std::string_view backupname = "bb/v";

    // By plain key or whole identifier.

    [[nodiscard]] static int LoadInt(int init, std::string_view key);
    [[nodiscard]] static float LoadFloat(float init, std::string_view key);
    [[nodiscard]] static double LoadDouble(double init, std::string_view key);
    [[nodiscard]] static bool LoadBool(bool init, std::string_view key);
    [[nodiscard]] static std::string LoadString(std::string_view init, std::string_view key);
    /// `init` for a missing value, `errorInit` for an unreadable one.
    [[nodiscard]] static double LoadDoubleIfErrorInit(double init, std::string_view key, double errorInit);

    /// The array loads cut or pad with zeros to `len`. A `len` of 0 takes the stored length, empty when there is none.
    [[nodiscard]] static std::vector<int> LoadIntArray(std::size_t len, std::string_view key);
    [[nodiscard]] static std::vector<double> LoadDoubleArray(std::size_t len, std::string_view key);
    [[nodiscard]] static std::vector<bool> LoadBoolArray(std::size_t len, std::string_view key);
    [[nodiscard]] static std::vector<std::string> LoadStringArray(std::size_t len, std::string_view key);
    [[nodiscard]] static std::vector<int> LoadListInt(std::string_view key);
    /// For the maps that a `platform::StoredValue` can hold.
    template <class Key, class Value>
    [[nodiscard]] static std::map<Key, Value> LoadDict(std::string_view key);

    static bool Save(platform::StoredValue value, std::string_view key);

    // By tag in a record file. `addHeadName` is the file's folder, as in "irana/".

    [[nodiscard]] static int LoadIntTag(int init, int fileID, std::string_view key, std::string_view addHeadName = {});
    [[nodiscard]] static float LoadFloatTag(float init, int fileID, std::string_view key);
    [[nodiscard]] static double LoadDoubleTag(double init, int fileID, std::string_view key,
                                              std::string_view addHeadName = {});
    [[nodiscard]] static std::string LoadStringTag(std::string_view init, int fileID, std::string_view key);

    /// With a `len` of 0, a tag that is missing or unreadable is taken from the backup; a stored empty array is not.
    [[nodiscard]] static std::vector<int> LoadIntArrayTag(std::size_t len, int fileID, std::string_view key,
                                                          std::string_view addHeadName = {});
    [[nodiscard]] static std::vector<double> LoadDoubleArrayTag(std::size_t len, int fileID, std::string_view key);
    [[nodiscard]] static std::vector<std::string> LoadStringArrayTag(std::size_t len, int fileID, std::string_view key);
    [[nodiscard]] static std::vector<int> LoadListIntTag(int fileID, std::string_view key,
                                                         std::string_view addHeadName = {});
    template <class Key, class Value>
    [[nodiscard]] static std::map<Key, Value> LoadDictTag(int fileID, std::string_view key,
                                                          std::string_view addHeadName = {}) {
        return LoadDict<Key, Value>(tagId(fileID, key, addHeadName));
    }

    /// Keeps the file's other tags. Not for the files of the backed-up records, which write their own.
    static bool SaveTag(platform::StoredValue value, int fileID, std::string_view key);
    /// Several tags in one write, so that a kill leaves all or none of them.
    static bool SaveTags(platform::Tags tags, int fileID, std::string_view addHeadName = {});

    // What the disk refused.

    /// Tries again, file by file, every plain key and tag whose last write was refused. False while any still is.
    static bool SaveUnwritten();
    /// Counts a frame of `seconds`, and tries again every `kRetryDelay` while anything waits.
    static void UPD(float seconds);
    /// Drops what waits for `id`, a plain key, tag or whole file that is being deleted.
    static void forgetUnwritten(std::string_view id);

    // Whole record files.

    [[nodiscard]] static std::string recordName(int fileID, std::string_view addHeadName = {});
    [[nodiscard]] static std::string getBackUpName(int fileID);
    [[nodiscard]] static std::string tagId(int fileID, std::string_view key, std::string_view addHeadName = {});

    /// Copies the record over its backup, if the record can be read.
    static bool backupTag(int fileID);
    /// Whether there is a backup to restore from.
    [[nodiscard]] static bool hukugenTagFileCheck(int fileID);
    /// Restores: copies the backup over the record, if the backup can be read.
    static bool hukugenTag(int fileID);
};
