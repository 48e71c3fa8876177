/*
 * Loads item levels from old save keys, brings them into one layout and repairs them from other
 * copies. The main levels and their twin are merged on loading, which must come first because the
 * repair works on the loaded arrays. The repair runs only if many acquired items have no level,
 * and it only ever raises levels before capping them. All layouts are handled inside one array,
 * with the levels finally starting at a fixed offset.
 */
#include "progression/items/item_data_var_change.h"

#include <algorithm>
#include <string_view>

#include "foundation/debug/vkr_log.h"
#include "platform/log.h"
#include "progression/items/item_data_do.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "progression/shop/shop_parame_mane.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"
#include "serverlink/identity/player_id_mana.h"

namespace {

constexpr int kOrderLength = 150;
constexpr int kLevelsLength = 300;

// Where the level of item 0 stood in the three layouts.
constexpr int kFirstLayout = 0;
constexpr int kSecondLayout = 100;
constexpr int kLastLayout = 150;

/// What a spare copy keeps in front of its levels.
enum CopySlot { SaveCheckId = 1, FirstVersion = 2, SecondVersion = 3, Withdrawn = 5 };

constexpr int kDamageWorthRestoring = 5;
// 25 hours.
constexpr double kSecondsPlayedWorthRestoring = 90000;

/// Moves the levels that start at `from` up to `to`. If some stand there already, those below are stale and go.
bool moveLevels(std::vector<int>& levels, int from, int to) {
    const std::span<int> source = std::span(levels).subspan(from, to - from);
    if (!DataVIro73::intDataON(source)) return false;

    const std::span<int> target = std::span(levels).subspan(to);
    // Levels already at the target win over the older ones, which are then only cleared.
    if (!DataVIro73::intDataON(target)) std::ranges::copy(source, target.begin());
    std::fill_n(levels.begin(), to, 0);
    return true;
}

std::vector<int> loadInLastLayout(std::string_view key) {
    std::vector<int> levels = VaultLoad::LoadIntArray(kLevelsLength, key);
    // The order matters, because the second move picks up what the first has put down: the level
    // of item 7 goes from 7 to 107 to 157. Each move that changes something is saved at once.
    if (moveLevels(levels, kFirstLayout, kSecondLayout)) VaultLoad::Save(levels, key);
    if (moveLevels(levels, kSecondLayout, kLastLayout)) VaultLoad::Save(levels, key);
    return levels;
}

/// Raises each level to that of `other`; false when none was lower.
bool raiseLevels(std::span<int> levels, std::span<const int> other) {
    bool raised = false;
    // Starts behind the offset, so the values that a spare copy keeps in front are never taken for
    // levels.
    for (int i = kLastLayout; i < kLevelsLength; ++i) {
        raised |= other[i] > levels[i];
        levels[i] = std::max(levels[i], other[i]);
    }
    return raised;
}

}  // namespace

void ItemDataVarChange::vkrAwake() {
    getItemID_ = VaultLoad::LoadIntArray(kOrderLength, "getItemID");
    // Without a stored order each place is marked empty, so the count of damaged items stops at
    // the first one.
    if (!DataVIro73::intDataON(getItemID_)) std::ranges::fill(getItemID_, ItemFuncExtends::kEmptySlot);

    itemIDLV_ = loadInLastLayout("itemIDLV");
    const std::vector<int> twin = loadInLastLayout("itemIDLVB");
    // The main levels are capped before the merge, and only the twin can lift them past the
    // maximum, by 2 at most. With a maximum of 50, a main level of 60 becomes 50, and a twin of 53
    // then brings it to 52.
    capLevels(0);
    raiseLevels(itemIDLV_, twin);
    capLevels(2);
    VKRLog::Game("アイテムデータ変更処理完了");
}

void ItemDataVarChange::hukugen() {
    const double secondsPlayed = DataVIro81Wrapper::playTimePlusSum();
    VKRLog::Game("アイテム破損数:{} プレイ時間:{} 保存しているアイテムLV合計:{} ファイアーソードの数:{}",
                 getHasonTimes(), secondsPlayed / 3600, DataVIro81Wrapper::itemLvSum(), recordedFireSwords());
    if (getHasonTimes() < kDamageWorthRestoring) return;
    if (secondsPlayed < kSecondsPlayedWorthRestoring || recordedFireSwords() == 0) return;

    VKRLog::Game("itemIDLV_P47で復元開始");
    const std::vector<int> firstCopy = VaultLoad::LoadIntArray(kLevelsLength, "P47");
    if (firstCopy[Withdrawn] > 0) return;
    bool raised = raiseFrom(firstCopy);

    // The second copy is consulted only if the first has left at least five items without a level.
    if (getHasonTimes() >= kDamageWorthRestoring) {
        VKRLog::Game("itemIDLV_P47Sで復元開始");
        raised |= raiseFrom(VaultLoad::LoadIntArray(kLevelsLength, "mCA"));
    }
    // This cap allows no excess, so a level that loading left up to 2 above its maximum comes down
    // too.
    if (raised) capLevels(0);
}

bool ItemDataVarChange::raiseFrom(std::span<const int> copy) {
    // A different number of fire swords is only logged and does not stop the restoring.
    if (copy[kLastLayout + ItemId::FireSword] != recordedFireSwords()) {
        platform::Log::error("ファイアーソードと同じじゃない");
    }
    // The copy must come from no newer version than the running one and carry this player's check
    // id. Otherwise the levels stay untouched.
    const bool trusted = std::max(copy[FirstVersion], copy[SecondVersion]) <= VerasionMana::currentVarInt &&
                         copy[SaveCheckId] == PlayerIDMana::GetSaveCheckID();
    return trusted && raiseLevels(itemIDLV_, copy);
}

int ItemDataVarChange::getHasonTimes() const {
    const std::span<const int> levels = getItemLVA();
    const auto end = std::ranges::find(getItemID_, ItemFuncExtends::kEmptySlot);
    // Counts only up to the first empty slot, and skips ids outside the level range.
    return static_cast<int>(std::count_if(
        getItemID_.begin(), end, [&](int id) { return id >= 0 && id < std::ssize(levels) && levels[id] == 0; }));
}

std::span<const int> ItemDataVarChange::getItemLVA() const {
    return std::span(itemIDLV_).subspan(kLastLayout);
}

void ItemDataVarChange::capLevels(int allowance) {
    for (const ItemData_DO& item : items_) {
        int& lv = itemIDLV_.at(kLastLayout + item.ID);
        // A maximum of 0 means that the item has no limit.
        if (item.max != 0) lv = std::min(lv, item.max + allowance);
    }
}

// The loading and restoring above read five of these keys, so both must be finished before this
// runs.
void ItemDataVarChange::deleteOldKeys() {
    for (const auto* key : {"getItemID", "getItemIDB", "itemIDLV", "itemIDLVB", "P47", "mCA", "mPP", "mPPB"}) {
        VaultSousa::Delete(key);
    }
}

int ItemDataVarChange::recordedFireSwords() {
    const double recorded = DataVIro81Wrapper::getPto15(Pto15Slot::kFireSwords);
    // The limit is applied before the cast, so a huge record cannot overflow the int. Anything
    // below 1, and not-a-number, gives 0.
    return recorded >= 1 ? static_cast<int>(std::min<double>(recorded, ShopParameMane::kMaxFireSwords)) : 0;
}
