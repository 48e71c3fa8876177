#include "save/records/data_v_iro73.h"

#include <algorithm>

using platform::Tags;

namespace {

constexpr float kSaveDelay = 0.1f;
constexpr float kBackupDelay = 2.4f;

constexpr TagFormat kFormats[] = {
    {.name = "itemID", .isReadable = TagFormat::holds<std::vector<int>>, .isKey = true},
    {.name = "itemLV", .isReadable = TagFormat::holds<std::vector<int>>, .isKey = true},
    {"NotGetItemFloor", TagFormat::holds<std::vector<int>>},
    {"activeData", TagFormat::holds<int>},
    {"boxGoldLV2Stack", TagFormat::holds<std::vector<int>>},
};

}  // namespace

DataVIro73& DataVIro73::inst() {
    static DataVIro73 record;
    return record;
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
    itemID = file.array<int>("itemID", kItemSlots);
    itemLV = file.array<int>("itemLV", kItemSlots);
    notGetItemData = file.array<int>("NotGetItemFloor", kWaitingItemSlots);
    activeData = file.value("activeData", 0);
    boxGoldLV2Stack = file.value<std::vector<int>>("boxGoldLV2Stack");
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
