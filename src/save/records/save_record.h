#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/storage/save_store.h"
#include "platform/storage/stored_value.h"
#include "save/records/record_file.h"
#include "save/vault/vault_var_iro.h"

/// A save file mirrored in public fields: callers change the fields, then ask for a write, mostly a delayed one.
///
/// A few seconds after a sound load, once the writes have paused, the file is copied to its backup.
class SaveRecord {
public:
    /// Seconds until a failed write is tried again.
    static constexpr float kRetryDelay = VaultVarIro::kRetryDelay;

    const std::string fileName;
    /// Seconds until the delayed write and the backup; pending while above 0.
    float dlaySaveTimer = -1;
    float dlayBackUpTimer = -1;

    SaveRecord(const SaveRecord&) = delete;
    SaveRecord& operator=(const SaveRecord&) = delete;

    /// Sets every field from the file, which is first restored from its backup when it is missing or damaged.
    void load();
    /// Holds every field to what play can produce. `load` calls it, and so must whatever fills the fields from
    /// outside data.
    virtual void bringIntoRange() = 0;

    /// Writes now. False when the disk refused: the old file stands, and the delayed write is armed to try again.
    bool SAVE();
    /// Writes now if a write is pending. False when that failed.
    bool FastSaveIFDelayTime();
    [[nodiscard]] bool isSavePending() const { return dlaySaveTimer > 0; }

    /// Copies the file to its backup, provided that it is sound and holds progress.
    bool BackUpSAVE();
    void DelayBACKUP() { dlayBackUpTimer = backupDelay_; }

    /// Advances the countdowns by a frame of `seconds`.
    virtual void UPD(float seconds);

protected:
    SaveRecord(int fileID, float backupDelay, std::span<const TagFormat> formats);
    ~SaveRecord() = default;

    /// Sets the delayed write, and puts a pending backup off until after it.
    void armSave(float seconds);
    /// Writes one of the tags that `SAVE` leaves as they are. A failure is treated as in `SAVE`.
    bool saveTag(std::string_view tag, platform::StoredValue value);

    /// Counts a frame of `seconds` on `timer`, and once it passes `period` looks at `value()`, for a field that
    /// changes too often to ask for a write each time. True when that differs from `seen`, which then takes it.
    static bool monitorChanged(float& timer, double& seen, float period, float seconds, std::invocable auto value) {
        timer += seconds;
        if (timer <= period) return false;
        timer = 0;
        const double now = value();
        if (now == seen) return false;
        seen = now;
        return true;
    }

private:
    virtual void readFields(const RecordFile& file) = 0;
    /// The regular tags, for a write that is about to happen.
    [[nodiscard]] virtual platform::Tags takeTags() = 0;
    /// Whether a file with these tags is worth more than the backup that it would replace.
    [[nodiscard]] virtual bool holdsProgress(const platform::Tags& tags) const = 0;

    int fileID_;
    float backupDelay_;
    RecordFile file_;
};

/// The record kept in `kept` for the open save folder: loaded on first use, and forgotten when the folder closes.
template <class Record>
Record& recordOfOpenFolder(std::optional<Record>& kept) {
    if (!kept) {
        kept.emplace();
        platform::SaveStore::current().onClose([&kept] { kept.reset(); });
    }
    return *kept;
}
