/*
 * Loads a small record from its tags, brings it into range and writes it back at a limited rate.
 * `SAVE` either writes or leaves a request waiting, `UPD` runs the countdown and carries out a
 * waiting request, and `SAVEData` restarts the countdown after each attempt.
 */
#include "save/records/data_v_iro_iranai.h"

#include <utility>

#include "platform/log.h"
#include "save/records/save_record.h"
#include "save/records/value_repair.h"
#include "save/vault/vault_var_iro.h"

namespace {

constexpr float kQuietTime = 1;

}  // namespace

DataVIroIranai& DataVIroIranai::Inst() {
    static std::optional<DataVIroIranai> record;
    return recordOfOpenFolder(record);
}

DataVIroIranai::DataVIroIranai() : FileName(VaultVarIro::recordName(FileNum, AddFileName)) {
    load();
}

void DataVIroIranai::load() {
    ZukanItemIDList = VaultVarIro::LoadIntArrayTag(0, FileNum, "ZukanItemIDList", AddFileName);
    ZukanResetTimes_ItemLV = VaultVarIro::LoadDictTag<int, std::string>(FileNum, "ZukanResetTimes_ItemLV", AddFileName);
    LVUPButtonType = VaultVarIro::LoadIntTag(0, FileNum, "LVUPButtonType", AddFileName);
    ServerPlaDataPlaUPDUnixTime = VaultVarIro::LoadDoubleTag(0, FileNum, "ServerPlaDataPlaUPDUnixTime", AddFileName);
    tempBoxGoldLV2Hozon = VaultVarIro::LoadIntArrayTag(0, FileNum, "tempBoxGoldLV2Hozon", AddFileName);
    FloorTime = VaultVarIro::LoadListIntTag(FileNum, "FloorTime", AddFileName);
    bringIntoRange();
    LoadOn = true;
    // The flag is static and outlives the record, so it has to be cleared when the folder closes.
    platform::SaveStore::current().onClose([] { LoadOn = false; });
}

void DataVIroIranai::bringIntoRange() {
    ValueRepair repair(FileName);
    std::span offer(tempBoxGoldLV2Hozon);
    // Ids sit at even positions and levels at odd ones, so {12, 150, 30, 5} becomes {12, 100, 30,
    // 5}. A list of fewer than two values is left alone.
    for (std::size_t levels = 1; levels < offer.size(); levels += 2)
        repair.clamp(offer[levels], 0, kMostGoldChestLevels, "tempBoxGoldLV2Hozon");
    repair.makeFinite(std::span(&ServerPlaDataPlaUPDUnixTime, 1), 0, "ServerPlaDataPlaUPDUnixTime");
}

void DataVIroIranai::SAVE() {
    if (saveOkTimer < 0) {
        SAVEData();
    } else {
        saveOnWhenTimer = true;
        // Each request made during the wait restarts it: one that comes with 0.4 left sets the
        // countdown back to 1.
        saveOkTimer = kQuietTime;
    }
}

bool DataVIroIranai::SAVEData() {
    platform::Tags tags{
        {"ZukanItemIDList", ZukanItemIDList},         {"ZukanResetTimes_ItemLV", ZukanResetTimes_ItemLV},
        {"LVUPButtonType", LVUPButtonType},           {"ServerPlaDataPlaUPDUnixTime", ServerPlaDataPlaUPDUnixTime},
        {"tempBoxGoldLV2Hozon", tempBoxGoldLV2Hozon}, {"FloorTime", FloorTime},
    };
    const bool saved = VaultVarIro::SaveTags(std::move(tags), FileNum, AddFileName);
    if (!saved) platform::Log::line("DataVIro[" + FileName + "] 失敗");
    // A failed write stays waiting, and `UPD` tries it again once the countdown set below has run
    // out.
    saveOnWhenTimer = !saved;
    saveOkTimer = kQuietTime;
    return saved;
}

void DataVIroIranai::UPD(float seconds) {
    saveOkTimer -= seconds;
    // The timer keeps falling below 0 while idle; with no request waiting, this call does nothing.
    if (saveOkTimer < 0) FastSaveIFDelayTime();
}
