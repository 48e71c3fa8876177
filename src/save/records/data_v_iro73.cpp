#include "save/records/data_v_iro73.h"

#include <algorithm>

#include "save/records/data_v_iro13.h"
#include "save/records/value_repair.h"

using platform::Tags;

namespace {

constexpr float kSaveDelay = 0.1f;
constexpr float kBackupDelay = 2.4f;

constexpr int kNoItem = -1;
constexpr int kLastMigration = 2;
/// A waiting gold chest is its floor in thousands, plus the seed of its draw.
constexpr int kHighestGoldChest = DataVIro13::kFloors * 1000 + 999;

constexpr TagFormat kFormats[] = {
    {.name = "itemID", .isReadable = TagFormat::holds<std::vector<int>>, .isKey = true},
    {.name = "itemLV", .isReadable = TagFormat::holds<std::vector<int>>, .isKey = true},
    {"NotGetItemFloor", TagFormat::holds<std::vector<int>>},
    {"activeData", TagFormat::holds<int>},
    {"boxGoldLV2Stack", TagFormat::holds<std::vector<int>>},
};

}  // namespace

DataVIro73& DataVIro73::inst() {
    static std::optional<DataVIro73> record;
    return recordOfOpenFolder(record);
}

DataVIro73::DataVIro73() : SaveRecord(fileNum, kBackupDelay, kFormats) {
    load();
}

void DataVIro73::DelaySAVE() {
    armSave(kSaveDelay);
}

bool DataVIro73::SAVEFAST_boxGoldLV2Stack() {
    return saveTag("boxGoldLV2Stack", boxGoldLV2Stack);
}

bool DataVIro73::intDataON(std::span<const int> t) {
    return std::ranges::any_of(t, [](int element) { return element != 0; });
}

void DataVIro73::readFields(const RecordFile& file) {
    itemLV = file.array<int>("itemLV", kItemSlots);
    itemID = file.value<std::vector<int>>("itemID");
    // A file without the order of acquisition still tells, by the levels, which items are owned.
    if (itemID.empty()) {
        for (int id = 0; id < std::ssize(itemLV); ++id)
            if (itemLV[id] > 0) itemID.push_back(id);
    }
    // Slots that the file does not hold are empty: a zero would be item 0, and leave no slot for a drop.
    itemID.resize(kItemSlots, kNoItem);
    notGetItemData = file.array<int>("NotGetItemFloor", kWaitingItemSlots);
    activeData = file.value("activeData", 0);
    boxGoldLV2Stack = file.value<std::vector<int>>("boxGoldLV2Stack");
}

void DataVIro73::bringIntoRange() {
    ValueRepair repair(fileName);
    repair.resetOutside(itemID, kNoItem, static_cast<int>(kItemSlots) - 1, kNoItem, "itemID");
    // The game's own checks let a level of -1 stand.
    repair.clampEach(itemLV, kNoItem, kHighestItemLevel, "itemLV");
    repair.clampEach(notGetItemData, 0, DataVIro13::kFloors, "NotGetItemFloor");
    repair.clamp(activeData, 0, kLastMigration, "activeData");
    repair.clampEach(boxGoldLV2Stack, 0, kHighestGoldChest, "boxGoldLV2Stack");
}

Tags DataVIro73::takeTags() {
    return {{"itemID", itemID}, {"itemLV", itemLV}, {"NotGetItemFloor", notGetItemData}, {"activeData", activeData}};
}

bool DataVIro73::holdsProgress(const Tags& tags) const {
    const auto holdsItems = [&](std::string_view tag) {
        const auto* values = platform::findTag<std::vector<int>>(tags, tag);
        return values && intDataON(*values);
    };
    return holdsItems("itemID") && holdsItems("itemLV");
}
