// The start-up step of record 81. Older releases kept a plain key for each value: one launch copies them into the
// packed arrays, and the next, which proves that the copy was written, deletes them.

#include <algorithm>
#include <utility>

#include "platform/storage/save_store.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"
#include "serverlink/identity/player_id_mana.h"

namespace {

// The values of `activeData`.
constexpr int kNotCopied = 0;
constexpr int kCopied = 1;
constexpr int kOldKeysDeleted = 2;

constexpr std::string_view kCopiedKeys[] = {
    "ccpem",       "piua",       "ccpeg",      "bestDropGetFloor", "crystal",           "heroMakeSum",     "playTime",
    "playTimeSum", "kidouTimes", "resetTimes", "adDougaTimes",     "adCloseDougaTimes", "gameResetVarInt",
};
constexpr std::string_view kOldUnitKeys[] = {"myID", "myHP", "myATK", "myX", "myY"};

template <class T>
bool pad(std::vector<T>& array, std::size_t length) {
    if (array.size() >= length) return false;
    array.resize(length, kSlotNotSet);
    return true;
}

/// Makes every slot not set when the old key held no array of ours, which its marker tells.
template <class T>
bool clearUnlessMarked(std::vector<T>& array, int marker) {
    if (array[marker] != 0) return false;
    std::ranges::fill(array, kSlotNotSet);
    return true;
}

// Each of these gives its array the full length, and tells whether that brought in new slots.

bool completePlayer(std::vector<double>& pto15) {
    if (!pto15.empty() && pto15[Pto15Slot::kMarker] == kSlotNotSet) return pad(pto15, Pto15Slot::kCount);
    pto15 = VaultVarIro::LoadDoubleArray(Pto15Slot::kCount, "pto");
    clearUnlessMarked(pto15, Pto15Slot::kMarker);
    return true;
}

bool completeRun(std::vector<int>& bfo25) {
    if (!bfo25.empty()) return pad(bfo25, Bfo25Slot::kCount);
    bfo25 = VaultVarIro::LoadIntArray(Bfo25Slot::kCount, "bestFloor");
    if (clearUnlessMarked(bfo25, Bfo25Slot::kMarker)) {
        bfo25[Bfo25Slot::kBestFloor] = std::max(1, VaultVarIro::LoadInt(1, "bestFloor"));
    }
    return true;
}

bool completeStatistics(std::vector<double>& gei) {
    if (!gei.empty() && gei[GeiSlot::kMarker] != 0) return pad(gei, GeiSlot::kCount);
    gei = VaultVarIro::LoadDoubleArray(GeiSlot::kCount, "enmm");
    clearUnlessMarked(gei, GeiSlot::kMarker);
    return true;
}

template <class T, class Value>
void fill(T& slot, Value value) {
    if (slot == kSlotNotSet) slot = value;
}

void fillPlayer(std::vector<double>& pto15) {
    fill(pto15[Pto15Slot::kPlayTime], VaultLoad::LoadFloat(0, "playTime"));
    fill(pto15[Pto15Slot::kPlayTimeSum], VaultLoad::LoadFloat(0, "playTimeSum"));
    fill(pto15[Pto15Slot::kLaunches], VaultLoad::LoadInt(0, "kidouTimes"));
    fill(pto15[Pto15Slot::kResets], VaultLoad::LoadInt(0, "resetTimes"));
    DataVIro81Wrapper::verasionMana.init();
}

void fillRun(std::vector<int>& bfo25) {
    fill(bfo25[Bfo25Slot::kCrystals], VaultLoad::LoadInt(0, "crystal"));
    fill(bfo25[Bfo25Slot::kHeroesMade], VaultLoad::LoadInt(0, "heroMakeSum"));
}

void fillStatistics(std::vector<double>& gei, int bestFloor) {
    fill(gei[GeiSlot::kCrystalsSpent], VaultLoad::LoadInt(0, "useCrystal"));
    fill(gei[GeiSlot::kBestFloorEver], std::max(VaultLoad::LoadInt(1, "bestFloorSum"), bestFloor));
    fill(gei[GeiSlot::kCrystalChanges], VaultLoad::LoadInt(0, "notBuyGetCrystal"));
    fill(gei[GeiSlot::kBestItemFloorEver], VaultLoad::LoadInt(0, "bestDropGetFloor"));

    constexpr int kEnemyCounters = GeiSlot::kEarlierEnemiesMade - GeiSlot::kKills + 1;
    const std::vector<double> counters = VaultLoad::LoadDoubleArray(kEnemyCounters, "eneD");
    for (int i = 0; i < kEnemyCounters; ++i) fill(gei[GeiSlot::kKills + i], counters[i]);
}

void deleteOldKeys() {
    for (const std::string_view key : kCopiedKeys) VaultLoad::Delete(key);
    if (!VaultSousa::FileCheck("myID")) return;
    for (const std::string_view key : kOldUnitKeys) VaultSousa::Delete(key);
}

}  // namespace

void DataVIro81Wrapper::dataLoad_dataRefactoring() {
    if (std::exchange(dataLoad_dataRefactoringOK, true)) return;
    // The next folder is made ready afresh.
    platform::SaveStore::current().onClose([] {
        dataLoad_dataRefactoringOK = false;
        verasionMana = {};
    });

    DataVIro81& record = DataVIro81::inst();
    const int stage = record.activeData;
    const bool firstLaunch = stage == kNotCopied;
    const bool newPlayer = completePlayer(record.pto15) || firstLaunch;
    const bool newRun = completeRun(record.bfo25) || firstLaunch;
    const bool newStatistics = completeStatistics(record.gei) || firstLaunch;
    const bool filling = newPlayer || newRun || newStatistics;

    if (newPlayer) fillPlayer(record.pto15);
    if (newRun) fillRun(record.bfo25);
    if (newStatistics) fillStatistics(record.gei, bestFloor());
    // Last, because making a player id writes the record, which must not be caught half filled.
    if (newRun) fill(record.bfo25[Bfo25Slot::kSaveCheckId], PlayerIDMana::GetSaveCheckID());
    if (newStatistics) fill(record.gei[GeiSlot::kSaveCheckId], PlayerIDMana::GetSaveCheckID());
    // The old keys are outside data as much as the record is.
    if (filling) record.bringIntoRange();

    if (firstLaunch) {
        record.activeData = kCopied;
    } else if (stage == kCopied && (!filling || record.SAVE())) {
        deleteOldKeys();
        record.activeData = kOldKeysDeleted;
    }
    if (filling || record.activeData != stage) record.DelaySAVE(DataVIro81::kSaveDelay);

    setKidouTimes(toInt(kidouTimes() + 1.0));
    verasionMana.dataSyori();
}
