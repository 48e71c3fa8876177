/*
 * Calls the economy of a running game directly and compares the totals that end up in the save
 * records: coins, crystals and chests still owed. Chests are first queued as a count by
 * GetBoxRed_SiteiTimes and then taken from that queue, either one floor at a time through
 * ItemFuncExtends or by getOnGetItem.
 */
#include <algorithm>
#include <set>

#include "play/economy/main_parame_mana.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "support/running_game.h"

namespace {

using Saved = DataVIro81Wrapper;

class Economy : public RunningGame {
protected:
    MainParameMana& economy() { return find<MainParameMana>(); }
};

TEST_F(Economy, CountsOnlyGainsAsEarnedAndWritesCrystalsAtOnce) {
    start();
    economy().addCoinP(BigDoubleVKR(100));
    // A negative gain lowers the purse but not the earned total: 100 - 30 - 20 leaves 50 to spend,
    // while coinRuikeiExp stays at 100.
    economy().addCoinP(BigDoubleVKR(-30));
    economy().reduceCoinP(BigDoubleVKR(20));
    EXPECT_TRUE(economy().coinIsUP(50));
    EXPECT_FALSE(economy().coinIsUP(51));
    EXPECT_EQ(DataVIro7::inst().coinRuikeiExp, 100);

    const int held = Saved::crystalBfo25();
    economy().addCrP(50);
    // The negative amount counts as 20 used and also brings the 50 in notBuyGetCrystal down to 30.
    economy().addCrP(-20);
    EXPECT_EQ(Saved::useCrystal(), 20);
    EXPECT_EQ(Saved::notBuyGetCrystal(), 30);
    EXPECT_EQ(run("get viroD81?tag=bfo25")["value"].items()[Bfo25Slot::kCrystals], held + 30);
}

TEST_F(Economy, TakesOverOldCoinsAndRepairsAnUnreadablePurse) {
    // The old keys have to be in the save before start() loads it. Loading moves their values to
    // the new fields and removes the keys, which is why the last get fails.
    run("put coinRuikei double 700\n put coinRuikeiSum double 9000\n put coin string \"?\"");
    start();
    EXPECT_EQ(DataVIro7::inst().coinRuikeiExp, 700);
    EXPECT_EQ(DataVIro7::inst().coinRuikeiSumExp, 9000);
    EXPECT_GT(DataVIro7::inst().coinExp, 0);
    EXPECT_THROW(run("get coinRuikei"), playtest::Failure);
}

TEST_F(Economy, GiftChestsComeFromBossFloorsWellBelowTheTarget) {
    start();
    const auto floorsFor = [this](int target) {
        economy().GetBoxRed_SiteiTimes(120, target);
        // Exactly 120 also means that the previous call's chests were used up by its loop. The set
        // then drops repeats and keeps just the floors that occurred.
        EXPECT_EQ(Saved::notGetItemTimes(), 120);
        std::set<int> floors;
        for (int chest = 0; chest < 120; ++chest) floors.insert(ItemFuncExtends::getFloor_And_Set0_NotGetItem());
        return floors;
    };
    EXPECT_EQ(floorsFor(200), (std::set{109, 114, 119, 124, 129, 134, 139, 144}));
    EXPECT_EQ(floorsFor(MainParameMana::kBestFloorEver), std::set{109});
    // Even a target of 2500 yields no floor above 989.
    EXPECT_EQ(*floorsFor(2500).rbegin(), 989);
}

TEST_F(Economy, ChestsGrantTheirLevels) {
    start();
    EXPECT_FALSE(economy().getOnGetItem());

    economy().getItem46FromShop(3);
    EXPECT_EQ(ItemFuncExtends::getItemLV(ItemId::FireSword), 3);
    EXPECT_EQ(Saved::getPto15(Pto15Slot::kFireSwords), 3);

    economy().GetBoxRed_SiteiTimes(1, 200);
    EXPECT_TRUE(economy().getOnGetItem());
    // Three levels from the shop and one from the single chest make 4, and the queue is empty
    // again.
    EXPECT_EQ(ItemFuncExtends::getItemLvSum(), 4);
    EXPECT_EQ(Saved::notGetItemTimes(), 0);
}

TEST_F(Economy, TheStatisticsColumnsLineUp) {
    start();
    // Titles and values are two separate texts, so an equal number of line breaks keeps each value
    // level with its title.
    EXPECT_EQ(std::ranges::count(economy().getInfoTitle(), '\n'), std::ranges::count(economy().getInfoData(), '\n'));
}

}  // namespace
