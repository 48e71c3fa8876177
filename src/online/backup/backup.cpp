/*
 * Gathers the lasting progress from four save records into one value, and writes such a value
 * back. `ofThisDevice` and `applyToRecords` mirror each other field by field, apart from the time
 * of writing, so a new field has to be added to both. `isSound` comes between reading a foreign
 * backup and using it: the functions for the preview index its lists without checking their sizes.
 */
#include "online/backup/backup.h"

#include <algorithm>
#include <bitset>
#include <limits>

#include "foundation/util/vkr_time.h"
#include "play/floors/tower.h"
#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/slots.h"
#include "save/save_data_v_iro_mana.h"

namespace {

// Marks an empty slot in `itemID`, and is also the lowest level that `isSound` accepts in
// `itemLV`.
constexpr int kNoItem = -1;
constexpr float kRunSaveDelay = 0.1f;

bool isFloorOrUnset(double floor) {
    // NaN fails both comparisons and is therefore refused.
    return floor >= kSlotNotSet && floor <= kFloorCount;
}

/// Each slot is empty or holds an item of the table that no other slot does.
bool listsItemsOnce(const std::vector<int>& ids, int itemKinds) {
    std::bitset<DataVIro73::kItemSlots> seen;
    for (const int id : ids) {
        if (id == kNoItem) continue;
        // The range comes first, because a negative id would turn into a huge index, on which the
        // bitset throws. With ten kinds, the ids 3, -1, -1 pass, while 3, -1, 3 fail at the second
        // 3.
        if (id < 0 || id >= itemKinds || seen.test(id)) return false;
        seen.set(id);
    }
    return true;
}

}  // namespace

Backup Backup::ofThisDevice() {
    const DataVIro7& run = DataVIro7::inst();
    const DataVIro81& counters = DataVIro81::inst();
    return {
        .startTime = DataVIro13::inst().startTime,
        .versionStr = counters.versionStr,
        .UUID = counters.UUID,
        .BackendID = counters.BackendID,
        .pto15 = counters.pto15,
        .bfo25 = counters.bfo25,
        .gei = counters.gei,
        .sin50 = counters.sin50.a,
        .coinExp = run.coinExp,
        .coinRuikeiExp = run.coinRuikeiExp,
        .coinRuikeiSumExp = run.coinRuikeiSumExp,
        .itemID = DataVIro73::inst().itemID,
        .itemLV = DataVIro73::inst().itemLV,
        .backUpTime = VKRTime::strDataTime(),
        .nidA = DataVIro13::inst().nidA,
    };
}

void Backup::applyToRecords() const {
    DataVIro13& settings = DataVIro13::inst();
    settings.startTime = startTime;
    settings.nidA = nidA;
    settings.save_nidA = true;
    settings.DelaySAVE();

    DataVIro81& counters = DataVIro81::inst();
    counters.versionStr = versionStr;
    counters.UUID = UUID;
    counters.BackendID = BackendID;
    counters.pto15 = pto15;
    counters.bfo25 = bfo25;
    counters.gei = gei;
    // The record wraps this list, so the bare values that `ofThisDevice` took from `a` go back
    // through the setter.
    counters.sin50.SetA_Init(sin50);
    counters.DelaySAVE(DataVIro81::kSaveDelay);

    DataVIro7& run = DataVIro7::inst();
    run.coinExp = coinExp;
    run.coinRuikeiExp = coinRuikeiExp;
    run.coinRuikeiSumExp = coinRuikeiSumExp;
    run.DelaySAVE(kRunSaveDelay);

    DataVIro73& items = DataVIro73::inst();
    items.itemID = itemID;
    items.itemLV = itemLV;
    items.DelaySAVE();

    // A backup is outside data just as a save file is.
    for (SaveRecord* record : SaveDataVIroMana::records()) record->bringIntoRange();
}

bool Backup::isSound(int itemKinds) const {
    // The expected length of `nidA` is not a constant: it is that of the list this device holds at
    // the moment.
    const bool whole = std::ssize(pto15) == Pto15Slot::kCount && std::ssize(bfo25) == Bfo25Slot::kCount &&
                       std::ssize(gei) == GeiSlot::kCount && itemID.size() == DataVIro73::kItemSlots &&
                       itemLV.size() == DataVIro73::kItemSlots && nidA.size() == DataVIro13::inst().nidA.size();
    // `whole` has to stay in front. It stops the evaluation before the minimum of an empty list is
    // taken or a slot past the end of a short list is read.
    return whole && listsItemsOnce(itemID, itemKinds) && std::ranges::min(itemLV) >= kNoItem &&
           isFloorOrUnset(bfo25[Bfo25Slot::kBestFloor]) && isFloorOrUnset(gei[GeiSlot::kBestFloorEver]) &&
           isFloorOrUnset(gei[GeiSlot::kBestItemFloorEver]);
}

int Backup::itemCount() const {
    // The ids 4, -1, 7, -1 count as 2.
    return static_cast<int>(std::ssize(itemID) - std::ranges::count(itemID, kNoItem));
}

int Backup::playSeconds() const {
    const double seconds = pto15[Pto15Slot::kPlayTime] + pto15[Pto15Slot::kPlayTimeSum];
    // The sum is limited while it is still a double, since casting a value outside the range of
    // int is undefined. A sum of 3e9 becomes 2147483647.
    return static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
}

int Backup::topFloor() const {
    // The two bests are kept in separate lists, one of ints and one of doubles, and the higher is
    // shown. `isSound` has bounded both, so the cast fits.
    return std::max(bfo25[Bfo25Slot::kBestFloor], static_cast<int>(gei[GeiSlot::kBestFloorEver]));
}
