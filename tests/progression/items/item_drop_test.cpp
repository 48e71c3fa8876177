/*
 * Checks which items a floor can drop and how often, by drawing many times and counting the
 * results. The item table is edited before the start and levels are given after it; the draw then
 * depends on those levels, the floor and the number of resets. Some tests draw through the whole
 * of ItemDrop, while the gate tests ask DropGates about a single item, so that its ranking plays
 * no part.
 */
#include "progression/items/item_drop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "support/progression_fixture.h"

namespace {

using enum ItemId::Id;
using testing::ElementsAre;

class Drops : public ProgressionTest {
protected:
    // For a share of one half the standard deviation is about 0.011 with 2000 draws, so a
    // tolerance of 0.04 leaves more than three of them on each side.
    static constexpr int kDraws = 2000;

    /// Each item's share of the results of `draw`.
    static std::map<int, double> shares(auto draw) {
        // An item that was never drawn has no entry. So contains tells whether it can drop, and
        // reading a missing one with [] gives a share of 0.
        std::map<int, double> share;
        for (int i = 0; i < kDraws; ++i) share[draw()] += 1.0 / kDraws;
        return share;
    }

    std::map<int, double> sharesOn(int floor) {
        return shares([&] { return ItemDrop::draw(items, floor); });
    }

    // Returns the ids in ascending order, whatever their shares. A rare item can in principle be
    // missed, but one with a share of 1% stays away from 2000 draws only about twice in a billion
    // runs.
    std::set<int> dropsOn(int floor) {
        const auto share = sharesOn(floor);
        const auto ids = std::views::keys(share);
        return {ids.begin(), ids.end()};
    }

    /// Starts with every item at its maximum but `open`, which so are the only candidates.
    void startWithOnly(std::initializer_list<int> open) {
        // A closed item gets a maximum of 1 and then level 1, which makes it full. An open one
        // keeps level 0 with a maximum of 0, which does not count as reached. The table must be
        // changed before start, and the levels given after it.
        const auto closed = [&](int id) { return std::ranges::count(open, id) == 0; };
        for (DataItem::Param& item : itemTable.param) item.max = closed(item.id) ? 1 : 0;
        start();
        for (const DataItem::Param& item : itemTable.param) own(item.id, item.max);
    }
};

TEST_F(Drops, TheFirstFloorsHandOutTheBasics) {
    start();
    EXPECT_THAT(dropsOn(10), ElementsAre(MagicLamp));
    EXPECT_THAT(dropsOn(30), ElementsAre(Attack));
    own(MagicLamp, 1);
    EXPECT_THAT(dropsOn(10), ElementsAre(Attack));

    EXPECT_THAT(dropsOn(69), ElementsAre(Hp));
    // With four resets floor 69 turns from Hp to Attack; with five, Hp comes back for three draws
    // in ten.
    DataVIro81Wrapper::setResetTimes(4);
    EXPECT_THAT(dropsOn(69), ElementsAre(Attack));
    DataVIro81Wrapper::setResetTimes(5);
    EXPECT_NEAR(sharesOn(69)[Hp], 0.3, 0.04);
}

TEST_F(Drops, RanksRiseWithTheLevelAndMaxedItemsStandFirst) {
    row(0).droprank2 = 1;
    row(50).max = 2;
    start();
    own(0, 10);  // Rank 3, between those of items 1 and 2.
    own(50, 2);

    const ItemRanking ranking = items.getItemRankID();
    // The full item 50 leads the list and lvmaxTimes counts it, so the candidates begin at index
    // 1.
    EXPECT_EQ(ranking.lvmaxTimes, 1);
    EXPECT_THAT(std::vector(ranking.itemRankID.begin(), ranking.itemRankID.begin() + 4), ElementsAre(50, 1, 0, 2));
}

TEST_F(Drops, HigherFloorsReachFurtherDownTheRanking) {
    start();
    // Without a level the quest item would take most of the draws from floor 260 on and hide the
    // ranking.
    own(QuestChance, 1);
    EXPECT_EQ(*dropsOn(100).rbegin(), 7);
    EXPECT_TRUE(dropsOn(300).contains(14));
    EXPECT_NEAR(sharesOn(349)[AttackTier2], 0.5, 0.04);
}

TEST_F(Drops, TheQuestItemJumpsTheQueue) {
    start();
    EXPECT_NEAR(sharesOn(260)[QuestChance], 0.85, 0.04);
}

TEST_F(Drops, GatesOpenAtTheirFloorAndNotBelow) {
    // Floors count from 0 here, so the fiftieth is 49 and the hundredth 99.
    constexpr int kAnyFloor = 10, kFiftieth = 49, kHundredth = 99;
    const struct {
        int item, lv, opensAt, floor;
        bool needsLuck = false;
    } gates[] = {
        {SpawnSpeed, 10, 550, kFiftieth, true},
        {ClimbSpeed, 21, 300, kFiftieth, true},
        {HeroDiscount, 0, 101, kHundredth, true},
        {SoldierDiscount, 25, 1270, kHundredth, true},
        {HeroDiscount, 104, 2008, kHundredth, true},
        {DropChance, 0, 250, kFiftieth, true},
        {DropChance, 1, 300, kFiftieth, true},
        {DropChance, 6, 660, kFiftieth, true},
        {StartingKinds, 9, 1687, kFiftieth, true},
        {EnemyHpDown, 3, 331, kHundredth, true},
        {EnemyAttackDown, 45, 2957, kHundredth, true},
        {HeroLimit, 5, 300, kAnyFloor},
        {VeteranHp, 0, 350, kFiftieth, true},
        {VeteranAttack, 2, 540, kFiftieth, true},
        {EliteHp, 0, 500, kFiftieth, true},
        {EliteAttack, 1, 666, kFiftieth, true},
        {QuestChance, 5, 420, kAnyFloor},
        {DemonChance, 1, 289, kAnyFloor},
        {DemonGuard, 1, 480, kAnyFloor},
        {BossWarp, 1, 223, kAnyFloor},
        {DemonWarp, 1, 325, kAnyFloor},
        {MagicLamp, 70, 710, kAnyFloor},
        {DemonSpeed, 80, 1230, kAnyFloor},
        {CrystalAttack, 0, 140, kAnyFloor},
        {CrystalAttack, 1, 281, kFiftieth},
        {CrystalHp, 1, 275, kFiftieth},
        {CrystalCoins, 1, 259, kFiftieth},
        {QuickRespawn, 0, 160, kAnyFloor},
        {DemonSweep, 1, 512, kAnyFloor},
        {HeroHand, 1, 765, kFiftieth, true},
        {VeteranQuest, 1, 930, kHundredth},
        {Prophecy, 0, 149, kFiftieth},
        {Prophecy, 1, 1000, kHundredth},
        {RunBoosts, 1, 1820, kHundredth},
        {TwinSoldier, 1, 1300, kHundredth},
        {DemonMask, 1, 1250, kHundredth},
        {DemonBlood, 1, 1550, kHundredth},
    };
    start();
    for (const auto& gate : gates) {
        SCOPED_TRACE(fmt::format("item {} at level {}", gate.item, gate.lv));
        // The gate's own level is set after this loop, because some gated items are prerequisites
        // themselves: DemonWarp would otherwise be tested at level 16 in place of 1.
        for (const int prerequisite : {VeteranHp, VeteranAttack, QuestChance, DemonChance, BossWarp, DemonWarp}) {
            own(prerequisite, 16);
        }
        own(gate.item, gate.lv);
        const auto drops = [&](DropSite site) {
            // Drawn many times, because admit may let the item through only now and then or answer
            // with another one.
            return shares([&] { return DropGates::admit(gate.item, site); }).contains(gate.item);
        };
        EXPECT_TRUE(drops({gate.floor, gate.opensAt, gate.needsLuck}));
        // One below the opening value the gate stays shut even with luck.
        EXPECT_FALSE(drops({gate.floor, gate.opensAt - 1, true}));
        EXPECT_EQ(drops({gate.floor, gate.opensAt, false}), !gate.needsLuck);
        // A gate for any floor or for a fiftieth opens on floor 49; one for a hundredth does not.
        EXPECT_EQ(drops({kFiftieth, gate.opensAt, true}), gate.floor != kHundredth);
        EXPECT_EQ(drops({kAnyFloor, gate.opensAt, true}), gate.floor == kAnyFloor);
    }
}

TEST_F(Drops, SomeItemsWaitForAnother) {
    start();
    for (const int item : {EliteHp, EliteAttack, DemonGuard, BossWarp, DemonWarp, DemonSweep, VeteranQuest}) {
        // 2499 is the last of both a fifty and a hundred, and luck is given, so only the absent
        // prerequisite can keep these items out.
        EXPECT_FALSE(shares([&] { return DropGates::admit(item, {2499, 2499, true}); }).contains(item)) << item;
    }
}

TEST_F(Drops, StartingCoinsWaitForTheFirstReset) {
    // Puts Hp and Attack far down the ranking, so that StartingCoins is the first choice as soon
    // as it is let in.
    row(Hp).droprank = row(Attack).droprank = 100;
    startWithOnly({StartingCoins, Hp, Attack});
    EXPECT_THAT(dropsOn(120), ElementsAre(Attack));
    DataVIro81Wrapper::setResetTimes(1);
    EXPECT_THAT(dropsOn(120), ElementsAre(StartingCoins));
}

TEST_F(Drops, BasicItemsComeInTheTierOfTheFloor) {
    // The third tier ranks ahead of the second, so when floor 120 still gives the second, the
    // floor has decided and not the rank.
    row(AttackTier3).droprank = 0;
    row(AttackTier2).droprank = 100;
    startWithOnly({Attack, AttackTier2, AttackTier3});
    EXPECT_THAT(dropsOn(120), ElementsAre(AttackTier2));
    EXPECT_THAT(dropsOn(1020), ElementsAre(AttackTier3));

    // At this level of the third tier, most draws on the same floor fall back to the second.
    own(AttackTier3, 15000);
    EXPECT_NEAR(sharesOn(1020)[AttackTier2], 0.85, 0.04);
}

TEST_F(Drops, TheFireSwordGivesWayEvenWhenNothingElseIsInReach) {
    row(FireSword).droprank = 0;
    startWithOnly({FireSword, Coins});
    EXPECT_THAT(dropsOn(120), ElementsAre(Coins));
    // The 1 marks Coins as full, which leaves the sword as the only candidate; the answer is then
    // Attack, which is not in the list at all.
    EXPECT_EQ(ItemDrop::GetRandomItemFromRankID_Zyogai(FireSword, {{Coins, FireSword}, 1}, 120), Attack);
}

TEST_F(Drops, WithEveryItemMaxedADropIsTheAttackItem) {
    // Attack is at its maximum too, and is still the answer.
    startWithOnly({});
    for (const int floor : {10, 69, 349, 2499}) EXPECT_THAT(dropsOn(floor), ElementsAre(Attack)) << floor;
}

TEST_F(Drops, OnlyAGrantChangesALevelAndItChangesOne) {
    start();
    // Without the grant the item is only looked up, so its level and the sum of levels stay 0.
    EXPECT_EQ(items.LVUPITEM_GetItemFromFloorLevel(500, false).lv, 0);
    EXPECT_EQ(ItemFuncExtends::getItemLvSum(), 0);

    const ItemParame granted = items.LVUPITEM_GetItemFromFloorLevel(500, true);
    // The string lists all owned items, so equality also proves that no second item was touched.
    EXPECT_EQ(ItemFuncExtends::getItemStr(), fmt::format("{}:{}", granted.itemID, granted.lv));
}

}  // namespace
