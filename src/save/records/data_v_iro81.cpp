/*
 * Keeps the packed arrays of counters and statistics, limits their slots and asks for a write when
 * kills or summons have moved. `readFields` takes the arrays at the length the file has;
 * `DataVIro81Wrapper::dataLoad_dataRefactoring` later pads them, fills new slots from the old keys
 * and calls `bringIntoRange` again. Until that step has run the arrays may be empty, which is why
 * `monitorValue` checks their size before it indexes them. `UPD` and `takeTags` share
 * `monitoringTimer`: a write starts the wait for the next look over.
 */
#include "save/records/data_v_iro81.h"

#include "foundation/util/vkr_time.h"
#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/records/value_repair.h"

using platform::Tags;

namespace {

constexpr float kBackupDelay = 2.9f;
constexpr float kMonitorPeriod = 24;

constexpr int kLastMigration = 2;
/// Above any count that play reaches, and low enough that adding to it stays within an int.
constexpr double kMostCount = 1e9;
constexpr double kFloors = DataVIro13::kFloors;
/// World units either way; the top floor stands near 320,000.
constexpr double kFarthestCamera = 1e6;

// Slots that are not named here need only be finite. Those that the game turns into an int or a float are named.
constexpr SlotRange kPto15Ranges[] = {
    {Pto15Slot::kLaunches, kSlotNotSet, kMostCount},
    {Pto15Slot::kResets, kSlotNotSet, kMostCount},
    {Pto15Slot::kResetVersion, kSlotNotSet, kMostCount},
    {Pto15Slot::kFireSwords, kSlotNotSet, kMostCount},
    {Pto15Slot::kCameraHeight, -kFarthestCamera, kFarthestCamera},
    {Pto15Slot::kLastLoginBonusDay, kSlotNotSet, kMostCount},
    {Pto15Slot::kLoginBonuses, kSlotNotSet, kMostCount},
};
constexpr SlotRange kGeiRanges[] = {
    {GeiSlot::kBestFloorEver, kSlotNotSet, kFloors},
    {GeiSlot::kBestItemFloorEver, kSlotNotSet, kFloors},
};
constexpr SlotRange kSin50Ranges[] = {
    {DataVIro81Wrapper::Sin::LoginBonusRenzoku, kSlotNotSet, kMostCount},
    {DataVIro81Wrapper::Sin::VideoStartTime, kSlotNotSet, VKRTime::kLatestTime},
};
// `bfo25` holds ints, so each upper bound must fit one. The largest is 1e9; the item level sum may
// reach 200 * 1,000,000 = 200,000,000.
constexpr SlotRange kBfo25Ranges[] = {
    {Bfo25Slot::kBestFloor, kSlotNotSet, kFloors},
    {Bfo25Slot::kBestItemFloor, kSlotNotSet, kFloors},
    {Bfo25Slot::kWaitingItems, kSlotNotSet, static_cast<double>(DataVIro73::kWaitingItemSlots)},
    {Bfo25Slot::kItemLevelSum, kSlotNotSet,
     static_cast<double>(DataVIro73::kItemSlots) * DataVIro73::kHighestItemLevel},
    {Bfo25Slot::kCrystals, kSlotNotSet, kMostCount},
    {Bfo25Slot::kHeroesMade, kSlotNotSet, kMostCount},
    {Bfo25Slot::kAutoSeal, kSlotNotSet, kFloors},
    {Bfo25Slot::kBestGoldChestFloor, kSlotNotSet, kFloors},
    {Bfo25Slot::kBestWaitingGoldChestFloor, kSlotNotSet, kFloors},
};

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
    static std::optional<DataVIro81> record;
    return recordOfOpenFolder(record);
}

DataVIro81::DataVIro81() : SaveRecord(fileNum, kBackupDelay, kFormats) {
    load();
}

void DataVIro81::DelaySAVE_IFNotTime(float time) {
    // With 2 seconds left, a request for 0.3 changes nothing here, where `DelaySAVE` would cut the
    // wait to 0.3.
    if (!isSavePending()) dlaySaveTimer = time;
}

void DataVIro81::UPD(float seconds) {
    SaveRecord::UPD(seconds);
    if (monitorChanged(monitoringTimer, moniMakeHero_EneDead_SkillON, kMonitorPeriod, seconds,
                       [this] { return monitorValue(); }))
        DelaySAVE(kSaveDelay);
}

void DataVIro81::readFields(const RecordFile& file) {
    // Missing arrays stay empty, and the migration relies on that: it reads the old `bestFloor`
    // key only when `bfo25` is empty, so padding here would make it skip that key.
    gei = file.wholeArray<double>("gei").value_or(std::vector<double>());
    bfo25 = file.wholeArray<int>("bfo25").value_or(std::vector<int>());
    pto15 = file.wholeArray<double>("pto15").value_or(std::vector<double>());
    sin50.SetA_Init(file.wholeArray<double>("sin50").value_or(std::vector<double>()));
    kidouBonusCoin = file.bigNumber("GEI20");
    UUID = file.value<std::string>("UUID");
    BackendID = file.value<std::string>("BackendID");
    versionStr = file.value<std::string>("versionStr");
    activeData = file.value("activeData", 0);
    // Needs `gei` and `bfo25`, so it comes after them; the first look then compares against the
    // loaded counts.
    moniMakeHero_EneDead_SkillON = monitorValue();
}

void DataVIro81::bringIntoRange() {
    ValueRepair repair(fileName);
    repair.clampSlots(gei, kGeiRanges, kSlotNotSet, "gei");
    repair.clampSlots(pto15, kPto15Ranges, kSlotNotSet, "pto15");
    // Ints are always finite, so this call passes no `kSlotNotSet`, unlike those for the `double`
    // arrays.
    repair.clampSlots(bfo25, kBfo25Ranges, "bfo25");
    repair.clampSlots(sin50.a, kSin50Ranges, kSlotNotSet, "sin50");
    repair.clamp(activeData, 0, kLastMigration, "activeData");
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
    // The start-up migration gives `bfo25` its full length, so an empty one means tags gathered
    // before that step. The values themselves are not looked at.
    return run && !run->empty();
}

double DataVIro81::monitorValue() const {
    if (gei.size() <= GeiSlot::kKills || bfo25.size() <= Bfo25Slot::kHeroesMade) return 0;
    // The sum lets one number stand for three: 120 kills, 8 summons and 3 give 131, and one more
    // kill gives 132, which shows as a change.
    return gei[GeiSlot::kKills] + bfo25[Bfo25Slot::kHeroesMade] + gei[GeiSlot::kOldSkillFlags];
}
