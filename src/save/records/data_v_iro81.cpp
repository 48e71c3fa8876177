#include "save/records/data_v_iro81.h"

using platform::Tags;

namespace {

constexpr float kBackupDelay = 2.9f;
constexpr float kMonitorPeriod = 24;

constexpr TagFormat kFormats[] = {
    {.name = "gei", .isReadable = TagFormat::holds<std::vector<double>>, .isKey = true},
    {.name = "pto15", .isReadable = TagFormat::holds<std::vector<double>>, .isKey = true},
    {"bfo25", TagFormat::holds<std::vector<int>>},
    {"sin50", TagFormat::holds<std::vector<double>>},
    {"GEI20", TagFormat::holdsBigNumber},
    {"UUID", TagFormat::holds<std::string>},
    {"BackendID", TagFormat::holds<std::string>},
    {"versionStr", TagFormat::holds<std::string>},
    {"activeData", TagFormat::holds<int>},
};

}  // namespace

DataVIro81& DataVIro81::inst() {
    static DataVIro81 record;
    return record;
}

DataVIro81::DataVIro81() : SaveRecord(fileNum, kBackupDelay, kFormats) {
    load();
}

void DataVIro81::DelaySAVE_IFNotTime(float time) {
    if (!isSavePending()) dlaySaveTimer = time;
}

void DataVIro81::UPD(float seconds) {
    SaveRecord::UPD(seconds);
    if (monitorChanged(monitoringTimer, moniMakeHero_EneDead_SkillON, kMonitorPeriod, seconds,
                       [this] { return monitorValue(); }))
        DelaySAVE(kSaveDelay);
}

void DataVIro81::readFields(const RecordFile& file) {
    gei = file.wholeArray<double>("gei").value_or(std::vector<double>());
    bfo25 = file.wholeArray<int>("bfo25").value_or(std::vector<int>());
    pto15 = file.wholeArray<double>("pto15").value_or(std::vector<double>());
    sin50.SetA_Init(file.wholeArray<double>("sin50").value_or(std::vector<double>()));
    kidouBonusCoin = file.bigNumber("GEI20");
    UUID = file.value<std::string>("UUID");
    BackendID = file.value<std::string>("BackendID");
    versionStr = file.value<std::string>("versionStr");
    activeData = file.value("activeData", 0);
    moniMakeHero_EneDead_SkillON = monitorValue();
}

Tags DataVIro81::takeTags() {
    monitoringTimer = 0;
    return {
        {"pto15", pto15},
        {"GEI20", RecordFile::toStored(kidouBonusCoin)},
        {"gei", gei},
        {"bfo25", bfo25},
        {"versionStr", versionStr},
        {"activeData", activeData},
        {"sin50", sin50.a},
        {"UUID", UUID},
        {"BackendID", BackendID},
    };
}

bool DataVIro81::holdsProgress(const Tags& tags) const {
    const auto* run = platform::findTag<std::vector<int>>(tags, "bfo25");
    return run && !run->empty();
}

double DataVIro81::monitorValue() const {
    if (gei.size() <= GeiSlot::kKills || bfo25.size() <= Bfo25Slot::kHeroesMade) return 0;
    return gei[GeiSlot::kKills] + bfo25[Bfo25Slot::kHeroesMade] + gei[GeiSlot::kOldSkillFlags];
}
