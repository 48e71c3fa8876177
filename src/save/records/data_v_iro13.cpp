/*
 * Moves the fields of this record between save-file tags and memory: `readFields` fills them,
 * `bringIntoRange` limits them and `takeTags` gathers them for a write. An empty `startTime` or
 * `enemyDropItemInfo` means that the start-up step has not run yet, so `dataLoad_dataRefactoring`
 * must come before code that indexes either by slot or floor.
 */
#include "save/records/data_v_iro13.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/util/vkr_time.h"
#include "save/records/value_repair.h"
#include "save/vault/vault_load.h"

using platform::Tags;

namespace {

constexpr float kSaveDelay = 0.3f;
constexpr float kBackupDelay = 3.7f;
constexpr float kDefaultBannerAspect = 7.2f;
constexpr std::size_t kVolumeSlots = 5;
constexpr std::size_t kStartTimeSlots = 3;
constexpr std::size_t kNidSlots = 4;
constexpr double kAnyFinite = std::numeric_limits<double>::max();

constexpr TagFormat kFormats[] = {
    {"volumeA", TagFormat::holds<std::vector<int>>},
    {"orlaAsR", TagFormat::holds<float>},
    {"setL", TagFormat::holds<int>},
    {"startTime", TagFormat::holds<std::vector<double>>},
    {.name = "eneDropItemIo", .isReadable = TagFormat::holds<std::vector<int>>, .isKey = true},
    {"nidA", TagFormat::holds<std::vector<double>>},
};

}  // namespace

DataVIro13& DataVIro13::inst() {
    static std::optional<DataVIro13> record;
    return recordOfOpenFolder(record);
}

DataVIro13::DataVIro13() : SaveRecord(fileNum, kBackupDelay, kFormats) {
    load();
}

void DataVIro13::DelaySAVE() {
    armSave(kSaveDelay);
}

bool DataVIro13::FSave_nidA() {
    save_nidA = false;
    return saveTag("nidA", nidA);
}

void DataVIro13::dataLoad_dataRefactoring() {
    if (std::exchange(dataLoad_dataRefactoringOK, true)) return;

    // `dataSyori` leaves three slots in `startTime`, so an empty one marks a record that has not
    // been through this step, and only then are the old keys read.
    const bool takingOver = startTime.empty();
    if (takingOver) {
        startTime = {VaultLoad::LoadDouble(0, "startTime")};
        if (enemyDropItemInfo.empty()) enemyDropItemInfo = VaultLoad::LoadIntArray(0, "enemyDropItemInfo");
        // Values from the old keys did not come through `readFields`, so they are limited here
        // before `dataSyori` compares them with the clock.
        bringIntoRange();
    }
    dataSyori();

    // The old keys go only once their values are on disk.
    if (takingOver && !SAVE()) return;
    // Reached on later launches too: if the write failed, the old keys stay, and they go on a
    // launch that finds `startTime` in the record.
    VaultSousa::Delete("startTime");
    VaultLoad::Delete("enemyDropItemInfo");
    VaultLoad::Delete("enemyDropItemGetInfo");
}

void DataVIro13::dataSyori() {
    const double now = VKRTime::getNowTime();
    startTime.resize(kStartTimeSlots);
    if (startTime[kFirstStart] == 0) startTime[kFirstStart] = now;
    if (startTime[kEarliestStart] == 0) startTime[kEarliestStart] = startTime[kFirstStart];
    // With a first start of 1200 and a clock set back to 1000, the earliest start becomes 1000 and
    // the first stays 1200.
    startTime[kEarliestStart] = std::min(startTime[kEarliestStart], now);
    startTime[kLatestStart] = std::max(startTime[kLatestStart], now);

    enemyDropItemInfo.resize(kFloors);
    DelaySAVE();
}

void DataVIro13::readFields(const RecordFile& file) {
    volumeA = file.array<int>("volumeA", kVolumeSlots);
    orlaAspectRatio = file.value("orlaAsR", kDefaultBannerAspect);
    setLange = file.value("setL", kNoLanguageChosen);
    // Left empty when the file yields no array, since padding would hide that the old keys are
    // still to be taken over.
    startTime = file.wholeArray<double>("startTime").value_or(std::vector<double>());
    enemyDropItemInfo = file.wholeArray<int>("eneDropItemIo").value_or(std::vector<int>());
    nidA = file.array<double>("nidA", kNidSlots);
}

void DataVIro13::bringIntoRange() {
    ValueRepair repair(fileName);
    // A zero start time is one that `dataSyori` has yet to stamp.
    repair.clampEach(startTime, 0, kAnyFinite, 0, "startTime");
    repair.clampEach(enemyDropItemInfo, 0, kMostDropsOnAFloor, "eneDropItemIo");
    repair.makeFinite(nidA, 0, "nidA");
}

Tags DataVIro13::takeTags() {
    Tags tags{
        {"orlaAsR", orlaAspectRatio},         {"volumeA", volumeA}, {"setL", setLange}, {"startTime", startTime},
        {"eneDropItemIo", enemyDropItemInfo},
    };
    if (std::exchange(save_nidA, false)) tags.emplace("nidA", nidA);
    return tags;
}

bool DataVIro13::holdsProgress(const Tags& tags) const {
    // The tag's presence is enough: a placement made up only of zeros counts too.
    return tags.contains("eneDropItemIo");
}
