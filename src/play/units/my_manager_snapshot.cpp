#include <algorithm>
#include <cmath>
#include <limits>

#include "play/floors/tower.h"
#include "play/units/my.h"
#include "play/units/my_manager.h"
#include "play/units/unit_snapshot.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"

namespace {

/// Where older versions kept the snapshot.
constexpr std::string_view kOldKey = "m5ob";

/// From this many units on, there are enough without those on the stairs.
constexpr int kCrowd = 400;

/// The largest double stands for a value that was too big to store.
void lowerToSaved(BigDoubleVKR& value, double saved) {
    if (std::abs(saved) < std::numeric_limits<double>::max() && value > saved) value.set(saved);
}

}  // namespace

void MyManager::saveFromAllSaveFunc() {
    if (startDelay > 0) return;  // The last snapshot has not been put on the field yet.

    const int worthStoring = UnitSnapshot::thinned(unitsAlive());
    const auto count = static_cast<std::size_t>(std::min(worthStoring, UnitSnapshot::kMostUnits));
    std::vector<SavedUnit> units;
    for (const My* unit : poolMyC) {
        if (units.size() == count) break;
        if (!unit->on || unit->dead || (unit->kaidan && worthStoring >= kCrowd)) continue;
        units.push_back({.kind = unit->myID,
                         .hp = unit->hp.getDouble_MaxValueIfInfinty(),
                         .atk = unit->atk.getDouble_MaxValueIfInfinty(),
                         .x = unit->position().x,
                         .floor = unit->currentFloorNum});
    }
    units.resize(count);  // A row without hit points holds nobody.
    DataVIro7::inst().m5ob = UnitSnapshot::write(units);
}

void MyManager::restoreSnapshot() {
    DataVIro7& record = DataVIro7::inst();
    if (!record.m5ob) {
        record.m5ob = VaultLoad::LoadDoubleArray(0, kOldKey);
        if (!record.m5ob->empty() && record.SAVE()) VaultLoad::Delete(kOldKey);
    }
    for (const SavedUnit& saved : UnitSnapshot::read(*record.m5ob, mySyuTimesMax)) {
        restore(saved);
        DataVIro81Wrapper::setBestFloor(std::max(DataVIro81Wrapper::bestFloor(), saved.floor + 1));
    }
    ReSetHeriOKTimes();
    showSoldierCount();
}

// Berserkers, demons and mini heroes come back as plain heroes.
void MyManager::restore(const SavedUnit& saved) {
    const bool soldier = UnitKind::isSoldier(saved.kind);
    if (soldier ? !admitsSoldier(saved.kind, saved.floor) : !admitsHero(saved.floor)) return;

    My& unit = enlist(soldier ? saved.kind : UnitKind::Hero, {saved.x, saved.floor * kFloorHeight}, saved.floor);
    lowerToSaved(unit.hp, saved.hp);
    lowerToSaved(unit.atk, saved.atk);
}
