/*
 * Reads and writes the two login ids in the DataVIro81 record, and makes a custom id when there is
 * none.
 */
#include "serverlink/backend/backend_player_id_mana.h"

#include "foundation/debug/vkr_log.h"
#include "platform/codec/random_id.h"
#include "save/records/data_v_iro81.h"

void BackendPlayerIDMana::DeleteUID() {
    DataVIro81::inst().UUID.clear();
    DataVIro81::inst().BackendID.clear();
}

std::string BackendPlayerIDMana::GetUID() {
    std::string& customId = DataVIro81::inst().UUID;
    VKRLog::SystemOther(customId.empty() ? "GetUID生成:" : "GetUID取得:");
    // A new id is not saved here; SAVE() runs once SetBackendUID records the account that it led
    // to.
    if (customId.empty()) customId = platform::newGuid();
    return customId;
}

std::string BackendPlayerIDMana::GetBackendUID() const {
    const std::string& accountId = DataVIro81::inst().BackendID;
    if (accountId.empty()) VKRLog::SystemOther("GetBackendUID:Null");
    return accountId;
}

void BackendPlayerIDMana::SetBackendUID(const std::string& id) {
    DataVIro81::inst().BackendID = id;
    DataVIro81::inst().SAVE();
}
