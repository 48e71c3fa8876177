/*
 * Drives a record through its life: `load` fills the fields by way of the derived class, `SAVE`
 * collects them as tags, and `UPD` counts down to the delayed write and then to the backup.
 */
#include "save/records/save_record.h"

#include <utility>

#include "platform/log.h"
#include "platform/time/clock.h"
#include "save/vault/vault_var_iro.h"

SaveRecord::SaveRecord(int fileID, float backupDelay, std::span<const TagFormat> formats)
    : fileName(VaultVarIro::recordName(fileID)), fileID_(fileID), backupDelay_(backupDelay), file_(fileID, formats) {}

void SaveRecord::load() {
    // After an unsound load no backup is scheduled.
    dlayBackUpTimer = file_.load() ? backupDelay_ : -1;
    readFields(file_);
    bringIntoRange();
}

bool SaveRecord::SAVE() {
    const bool saved = file_.write(takeTags());
    dlaySaveTimer = saved ? -1 : kRetryDelay;
    return saved;
}

bool SaveRecord::FastSaveIFDelayTime() {
    return !isSavePending() || SAVE();
}

bool SaveRecord::BackUpSAVE() {
    // Cleared first, so a backup that is turned down is not tried again until something arms it.
    dlayBackUpTimer = -1;
    const auto tags = file_.readIfSound();
    return tags && holdsProgress(*tags) && VaultVarIro::backupTag(fileID_);
}

void SaveRecord::UPD(float seconds) {
    if (platform::runsOut(dlaySaveTimer, seconds)) SAVE();
    if (platform::runsOut(dlayBackUpTimer, seconds)) BackUpSAVE();
}

void SaveRecord::armSave(float seconds) {
    dlaySaveTimer = seconds;
    if (dlayBackUpTimer > 0) DelayBACKUP();
}

bool SaveRecord::saveTag(std::string_view tag, platform::StoredValue value) {
    if (file_.write({{std::string(tag), std::move(value)}})) return true;
    platform::Log::line("SaveTag失敗:" + VaultVarIro::tagId(fileID_, tag));
    // A write already pending keeps its own time; it will include this value, which `file_` has
    // kept.
    if (!isSavePending()) dlaySaveTimer = kRetryDelay;
    return false;
}
