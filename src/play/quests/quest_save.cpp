/*
 * Keeps a quest's numbers as doubles in the slots of record 7 and its goals as four integer lists
 * in a separate file. kGoalLists ties each list's tag to a field and a limit, and saving, loading
 * and migration all walk it, so they agree on the format. Changes made through slot stay in memory
 * until the record is written, which writeSoon arranges.
 */
#include "play/quests/quest_save.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <string_view>

#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro7.h"
#include "save/records/slots.h"
#include "save/records/value_repair.h"
#include "save/vault/vault_load.h"

namespace {

constexpr int kGoalFile = 98;
constexpr float kWriteDelay = 0.1f;

/// Far above what one goal pays of a kind, and low enough that the rewards of all goals add up within an int.
constexpr int kMostRewardOfAKind = 100;

/// The goals are stored as a list for each field.
struct GoalList {
    std::string_view tag;
    int QuestGoal::*field;
    int most;  ///< Play stores nothing above, nor below 0.
};

// The tags are both the names in the goal file and the plain keys of older saves, so a renamed one
// would no longer find its stored values. The first also tells migrateGoals whether there are
// older goals.
constexpr auto kGoalLists = std::to_array<GoalList>({
    {"kuriaLine", &QuestGoal::kuriaLine, DataVIro13::kFloors},
    {"housyuRedTkarabakoFloor", &QuestGoal::housyuRedBoxFloor, DataVIro13::kFloors},
    {"housyuRedTkarabakoTimes", &QuestGoal::housyuRedBoxTimes, kMostRewardOfAKind},
    {"housyuKurisutaru", &QuestGoal::housyuCrystal, kMostRewardOfAKind},
});

void migrateGoals() {
    if (!VaultLoad::fileCheck(kGoalLists.front().tag)) return;

    platform::Tags tags;
    for (const GoalList& list : kGoalLists) tags.emplace(list.tag, VaultLoad::LoadIntArray(0, list.tag));
    // All lists are written together before any key is deleted, so a failed write leaves the old
    // goals for another try.
    if (!VaultVarIro::SaveTags(std::move(tags), kGoalFile)) return;
    for (const GoalList& list : kGoalLists) VaultLoad::Delete(list.tag);
}

/// An array that has been set up ends in slots that are not set; a missing one reads as zeros.
bool isSetUp(const DataVIro7& record) {
    return record.keO12.back() != 0;
}

void migrateArray(DataVIro7& record) {
    constexpr std::string_view kKey = "kuesutoOn";
    if (!VaultLoad::fileCheck(kKey)) return;
    record.keO12 = VaultLoad::LoadDoubleArray(DataVIro7::kQuestSlots, kKey);
    if (record.SAVE()) VaultLoad::Delete(kKey);
}

void migrateSingleKeys(DataVIro7& record) {
    std::ranges::fill(record.keO12, kSlotNotSet);
    // Clears slots 0 to 7 and leaves the rest not set, which is what isSetUp looks for at the end
    // of the array. The running slot is 0 too, so only the three totals below carry over and no
    // quest is resumed.
    std::fill_n(record.keO12.begin(), QuestSave::kVeteranQuests, 0);
    record.keO12[QuestSave::kCrystalsEarned] = VaultLoad::LoadInt(0, "kuestGetCrystal");
    record.keO12[QuestSave::kQuestsStarted] = VaultLoad::LoadInt(0, "kueStartTimes");
    record.keO12[QuestSave::kBestFloorEver] = VaultLoad::LoadInt(0, "kuesutoBestFloorSum2");

    if (!VaultLoad::fileCheck("kuestGetCrystal") || !record.SAVE()) return;
    for (const char* key : {"kueStartTimes", "kuesutoBestFloorSum2", "kuestStartTime", "kuesutoChTime", "kuestMaxTime",
                            "kuesutoBestFloor"}) {
        VaultLoad::Delete(key);
    }
}

}  // namespace

void QuestSave::migrate() {
    migrateGoals();
    DataVIro7& record = DataVIro7::inst();
    // The whole array is tried first, because migrateSingleKeys overwrites every slot and may run
    // only if the record is still not set up.
    if (!isSetUp(record)) migrateArray(record);
    if (!isSetUp(record)) migrateSingleKeys(record);
    writeSoon();
}

double& QuestSave::slot(Slot slot) {
    return DataVIro7::inst().keO12.at(slot);
}

int QuestSave::count(Slot slot) {
    const double value = QuestSave::slot(slot);
    // Capped before the cast, since converting a double beyond the range of int is undefined.
    return value > 0 ? static_cast<int>(std::min<double>(value, std::numeric_limits<int>::max())) : 0;
}

void QuestSave::writeSoon() {
    DataVIro7& record = DataVIro7::inst();
    record.dlaySaveTimer = std::min(record.dlaySaveTimer, kWriteDelay);
    record.DelaySAVE(kWriteDelay);
}

QuestGoals QuestSave::loadGoals() {
    QuestGoals goals;
    ValueRepair repair(VaultVarIro::recordName(kGoalFile));
    for (const GoalList& list : kGoalLists) {
        std::vector<int> values = VaultVarIro::LoadIntArrayTag(0, kGoalFile, list.tag);
        if (goals.empty()) goals.resize(values.size());
        // The first list sets the number of goals. A list that is empty or of another length, say
        // 49 after 50, discards them all, and onStart then resumes nothing.
        if (values.empty() || values.size() != goals.size()) return {};
        repair.clampEach(values, 0, list.most, list.tag);
        for (std::size_t index = 0; index < goals.size(); ++index) goals[index].*list.field = values[index];
    }
    return goals;
}

void QuestSave::saveGoals(const QuestGoals& goals) {
    platform::Tags tags;
    for (const GoalList& list : kGoalLists) {
        std::vector<int> values(goals.size());
        std::ranges::transform(goals, values.begin(), std::mem_fn(list.field));
        tags.emplace(list.tag, std::move(values));
    }
    VaultVarIro::SaveTags(std::move(tags), kGoalFile);
}
