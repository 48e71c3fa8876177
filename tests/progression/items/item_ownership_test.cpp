/*
 * Checks how owned items are kept, carried over from older saves and repaired. Most tests put
 * records or old keys into the store first, because the start is what migrates and mends them; the
 * results are then read through ItemFuncExtends or from the store itself. The old keys go through
 * two launches: the first copies them and the second deletes them. The last test calls the repair
 * of lost levels directly, with one copy after another.
 */
#include <gtest/gtest.h>

#include "progression/items/item_data_var_change.h"
#include "save/records/data_v_iro81.h"
#include "save/vault/vault_sousa.h"
#include "serverlink/identity/player_id_mana.h"
#include "support/progression_fixture.h"

namespace {

using Owned = ItemFuncExtends;
using ItemOwnership = ProgressionTest;

/// An old level array with `levels` from index `first` on.
std::vector<int> oldLevels(int first, std::initializer_list<int> levels) {
    // Always 300 entries, zero outside the given levels, so first plus their number must not pass
    // 300.
    std::vector<int> all(300);
    std::ranges::copy(levels, all.begin() + first);
    return all;
}

TEST_F(ItemOwnership, KeepsTheOrderOfAcquisition) {
    start();
    EXPECT_EQ(Owned::getItemIDTypeSum(), 0);
    for (const int id : {3, 7, 7, 0, 3, 7}) Owned::itemLVUP(id);

    // The string goes by id, while getData goes by first acquisition: 3, 7, 0. That puts 7 at
    // index 1.
    EXPECT_EQ(Owned::getItemStr(), "0:1,3:2,7:3");
    EXPECT_EQ(Owned::getItemIDTypeSum(), 3);
    EXPECT_EQ(Owned::getItemLvSum(), 6);
    EXPECT_EQ(items.getData(1).itemID, 7);
    EXPECT_TRUE(DataVIro73::inst().isSavePending());
}

TEST_F(ItemOwnership, ASaveWithoutTheOrderOfAcquisitionKeepsItsItemsAndTheDropsThatFollow) {
    // Only levels are stored, with no list of ids. The order has to be rebuilt from the levels by
    // ascending id: 2, then 9. Item 5 is new and comes third, at index 2, while the drop of 9 only
    // raises its level from 4 to 5.
    std::vector<int> levels(DataVIro73::kItemSlots);
    levels[9] = 4;
    levels[2] = 1;
    store.put("viroD73?tag=itemLV", levels);
    store.put("viroD73?tag=activeData", 2);
    start();

    EXPECT_EQ(Owned::getItemIDTypeSum(), 2);
    for (const int id : {5, 9}) Owned::itemLVUP(id);
    EXPECT_EQ(Owned::getItemStr(), "2:1,5:1,9:5");
    EXPECT_EQ(Owned::getItemIDTypeSum(), 3);
    EXPECT_EQ(Owned::getItemID(2), 5);
}

TEST_F(ItemOwnership, WaitingDropsComeOutLastFirstAndTheQueueFills) {
    start();
    Owned::setFloor_NotGetItem(120);
    Owned::setFloor_NotGetItem(340);
    // The third read finds nothing left and returns -1.
    for (const int floor : {340, 120, -1}) EXPECT_EQ(Owned::getFloor_And_Set0_NotGetItem(), floor);

    // The queue was emptied above, so exactly 150 fit and the next is refused.
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(Owned::setFloor_NotGetItem(49));
    EXPECT_FALSE(Owned::setFloor_NotGetItem(49));
}

TEST_F(ItemOwnership, AWrongCountOfWaitingDropsIsRecountedAndLostSwordsReturn) {
    // The record is loaded first, so that the wrong count and the swords are in place when start
    // looks for them.
    DataVIro81Wrapper::dataLoad_dataRefactoring();
    for (const int floor : {49, 69, 99}) Owned::setFloor_NotGetItem(floor);
    DataVIro81Wrapper::setNotGetItemTimes(4);
    DataVIro81Wrapper::setPto15notSave(Pto15Slot::kFireSwords, 5);
    start();

    // Three floors are really waiting, so the count of 4 is corrected, in memory and in the store.
    EXPECT_EQ(Owned::getNotGetItemTimes(), 3);
    EXPECT_EQ(store.get<std::vector<int>>("viroD81?tag=bfo25")[Bfo25Slot::kWaitingItems], 3);
    EXPECT_EQ(store.get<std::vector<int>>("viroD73?tag=itemLV")[ItemId::FireSword], 5);
}

TEST_F(ItemOwnership, TheFirstLaunchCopiesTheOldKeysAndKeepsThem) {
    row(0).max = 4;
    row(2).max = 4;
    store.put("getItemID", std::vector{2, 0, 1, -1});
    // The higher of the two copies wins after the cuts. Item 0 has 9 cut to 4 against 1, item 1
    // has 20 against 25, and item 2 has 1 against 9 cut to 4 + 2 = 6. The -1 ends the list of ids.
    store.put("itemIDLV", oldLevels(0, {9, 20, 1}));
    store.put("itemIDLVB", oldLevels(100, {1, 25, 9}));
    store.put("notGetItemData", std::vector{49, 99});
    start();

    // The main copy is cut to the maximum, and its twin to two above.
    EXPECT_EQ(Owned::getItemStr(), "0:4,1:25,2:6");
    EXPECT_EQ(Owned::getItemID(0), 2);
    EXPECT_EQ(Owned::getNotGetItemTimes(), 2);
    // 1 means copied but not yet cleaned up, so the old keys must still be there.
    EXPECT_EQ(store.get<int>("viroD73?tag=activeData"), 1);
    EXPECT_TRUE(VaultSousa::FileCheck("itemIDLV"));
}

TEST_F(ItemOwnership, TheSecondLaunchDeletesTheOldKeys) {
    // The state that a first launch leaves. The old levels are no longer read, so the item list
    // stays empty, and the keys go.
    DataVIro73::inst().activeData = 1;
    store.put("itemIDLV", oldLevels(150, {9}));
    store.put("notGetItemData", std::vector{49});
    start();

    EXPECT_EQ(Owned::getItemStr(), "");
    EXPECT_EQ(DataVIro73::inst().activeData, 2);
    EXPECT_FALSE(VaultSousa::FileCheck("itemIDLV") || VaultSousa::FileCheck("notGetItemData"));
}

TEST_F(ItemOwnership, LostLevelsComeBackOnlyFromACopyThatIsTrusted) {
    start();
    DataVIro81Wrapper::setPto15notSave(Pto15Slot::kFireSwords, 1);
    // Put in after the start, so that the launch does not migrate it. Five ids have no level and
    // count as lost; 9999 lies outside the table and does not count.
    store.put("getItemID", std::vector{1, 2, 3, 4, 5, 9999, -1});
    const int player = PlayerIDMana::GetSaveCheckID();

    const struct {
        const char* what;
        const char* key;
        int owner, version, withdrawn;
        double secondsPlayed;
        bool restored;
    } cases[] = {
        {"first copy", "P47", player, 209, 0, 90000, true},
        {"second copy", "mCA", player, 209, 0, 90000, true},
        {"another player's", "P47", player + 1, 209, 0, 90000, false},
        {"from a later version", "P47", player, 210, 0, 90000, false},
        {"withdrawn", "P47", player, 209, 1, 90000, false},
        {"little played", "P47", player, 209, 0, 80000, false},
    };
    for (const auto& c : cases) {
        std::vector<int> copy = oldLevels(151, {7, 7, 7, 7, 7});
        // The head of the copy holds its owner at index 1, its version at 3 and the withdrawal
        // mark at 5; the levels of items 1 to 5 begin at 151. Each refused case differs from the
        // accepted first one in a single value.
        std::ranges::copy(std::array{c.owner, 200, c.version, 0, c.withdrawn}, copy.begin() + 1);
        store.put(c.key, copy);
        DataVIro81Wrapper::setPlayTime(c.secondsPlayed);
        DataVIro81Wrapper::setPlayTimeSum(0);

        ItemDataVarChange old(itemData.GetItemData_DO_A());
        old.vkrAwake();
        old.hukugen();
        EXPECT_EQ(old.getHasonTimes(), c.restored ? 0 : 5) << c.what;
        // Removed so that the next case cannot be restored from this copy.
        VaultSousa::Delete(c.key);
    }
}

}  // namespace
