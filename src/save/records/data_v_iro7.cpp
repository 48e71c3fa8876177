/*
 * Reads and writes the state of the current run, and asks for a write by itself when the coins
 * have moved. `UPD` compares the coins with `moniCoin` from time to time, and `takeTags` starts
 * that wait over, because the write picks up the current coins anyway. `gaibu` and `solSkillLVStr`
 * are read here but stay out of `takeTags`, so the tags it gathers do not carry them.
 */
#include "save/records/data_v_iro7.h"

#include <algorithm>

#include "save/records/data_v_iro73.h"
#include "save/records/slots.h"
#include "save/records/value_repair.h"

using platform::Tags;

namespace {

constexpr float kBackupDelay = 3.2f;
constexpr float kMonitorPeriod = 14;
constexpr float kMonitorSaveDelay = 0.1f;
/// Above every floor, item id, re-roll count and boost that the run boosts hold; their levels add up within an int.
constexpr int kHighestBoostValue = 1'000'000;
// 2 * 200 item slots = 400 values; at 1,000,000 each they add up to 400,000,000, well within an
// int.
constexpr std::size_t kMostBoostValues = 2 * DataVIro73::kItemSlots;

constexpr TagFormat kFormats[] = {
    {"kuesutoOn", TagFormat::holds<std::vector<double>>},
    {"gaibu", TagFormat::holds<std::vector<int>>},
    {.name = "coinExp", .isReadable = TagFormat::holdsBigNumber, .isKey = true},
    {.name = "coinRuikeiExp", .isReadable = TagFormat::holdsBigNumber, .isKey = true},
    {"coinRuikeiSumExp", TagFormat::holdsBigNumber},
    {"idleCoinExp", TagFormat::holdsBigNumber},
    {"heroSkillLV", TagFormat::holds<std::vector<int>>},
    {"lvMy", TagFormat::holds<std::vector<int>>},
    {"m5ob", TagFormat::holds<std::vector<double>>},
    {"solSkillStr", TagFormat::holds<std::string>},
};

}  // namespace

DataVIro7& DataVIro7::inst() {
    static std::optional<DataVIro7> record;
    return recordOfOpenFolder(record);
}

DataVIro7::DataVIro7() : SaveRecord(fileNum, kBackupDelay, kFormats) {
    load();
}

void DataVIro7::DelaySAVE(float time) {
    // With 3 seconds left on the timer, a request for 0.1 still waits 3, while a request for 5
    // moves it to 5.
    armSave(std::max(dlaySaveTimer, time));
}

bool DataVIro7::SAVE_Gaibu() {
    return saveTag("gaibu", gaibu);
}

void DataVIro7::UPD(float seconds) {
    SaveRecord::UPD(seconds);
    if (monitorChanged(monitoringTimer, moniCoin, kMonitorPeriod, seconds, [this] { return coinExp.getMonitorData(); }))
        DelaySAVE(kMonitorSaveDelay);
}

void DataVIro7::readFields(const RecordFile& file) {
    keO12 = file.array<double>("kuesutoOn", kQuestSlots);
    gaibu = file.value<std::vector<int>>("gaibu");
    coinExp = file.bigNumber("coinExp");
    coinRuikeiExp = file.bigNumber("coinRuikeiExp");
    coinRuikeiSumExp = file.bigNumber("coinRuikeiSumExp");
    idleCoinExp = file.bigNumber("idleCoinExp");
    heroSkillLV = file.wholeArray<int>("heroSkillLV").value_or(std::vector<int>());
    lvMy = file.wholeArray<int>("lvMy").value_or(std::vector<int>());
    // Stays without a value when the file yields no snapshot, and `takeTags` then adds no tag, so
    // "never taken" stays distinct from an empty snapshot.
    m5ob = file.wholeArray<double>("m5ob");
    solSkillLVStr = file.value<std::string>("solSkillStr");
    // Taken after `coinExp` is read, so that the first look compares against the loaded coins and
    // not against 0.
    moniCoin = coinExp.getMonitorData();
}

void DataVIro7::bringIntoRange() {
    ValueRepair repair(fileName);
    repair.makeFinite(keO12, 0, "kuesutoOn");
    // `clampEach` limits each value, not how many there are, so a longer list is cut to its first
    // 400 here.
    if (gaibu.size() > kMostBoostValues) {
        gaibu.resize(kMostBoostValues);
        repair.note("gaibu");
    }
    repair.clampEach(gaibu, kSlotNotSet, kHighestBoostValue, "gaibu");
    repair.clampEach(heroSkillLV, 0, kHighestLevel, "heroSkillLV");
    repair.clampEach(lvMy, 0, kHighestLevel, "lvMy");
    if (m5ob) repair.makeFinite(*m5ob, 0, "m5ob");
    if (idleCoinExp < 0) {
        idleCoinExp = {};
        repair.note("idleCoinExp");
    }
}

Tags DataVIro7::takeTags() {
    monitoringTimer = 0;
    Tags tags{
        {"kuesutoOn", keO12},
        {"coinExp", RecordFile::toStored(coinExp)},
        {"coinRuikeiExp", RecordFile::toStored(coinRuikeiExp)},
        {"coinRuikeiSumExp", RecordFile::toStored(coinRuikeiSumExp)},
        {"idleCoinExp", RecordFile::toStored(idleCoinExp)},
        {"heroSkillLV", heroSkillLV},
        {"lvMy", lvMy},
    };
    if (m5ob) tags.emplace("m5ob", *m5ob);
    return tags;
}

bool DataVIro7::holdsProgress(const Tags& tags) const {
    constexpr std::string_view kCoinTags[] = {"coinExp", "coinRuikeiExp", "coinRuikeiSumExp"};
    // One coin tag is enough: a run just begun may hold no coins while `coinRuikeiSumExp` still
    // shows earlier runs.
    return std::ranges::any_of(kCoinTags, [&](auto tag) { return RecordFile::bigNumberIn(tags, tag).getDataON(); });
}
