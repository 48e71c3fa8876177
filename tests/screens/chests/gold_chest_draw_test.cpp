/*
 * Checks how the three slots of a gold chest are drawn, refilled and restored from a save. Each
 * test first writes its rules into the chest table, then calls start(), and only then sets owned
 * levels and draws. level1() and level2() draw for the two kinds of chest, and level2() also takes
 * the saved offer, which is empty for a new one.
 */
#include "screens/chests/gold_chest_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/progression_rig.h"

namespace {

using Rule = Table_item_GetOP;

class GoldChest : public testing::Test, protected ProgressionRig {
protected:
    /// No item is on offer until a test allows it.
    GoldChest() {
        // Rows are added in order of their IDs, because allow() uses the ID as an index.
        for (int id = 0; id < ItemId::kInUse; ++id) chestTable.param.push_back({id, Rule::kNeverOffered});
    }

    void allow(const Rule::Param& rule) { chestTable.param.at(rule.ID) = rule; }
    void allowTheFirstTen(int statusItems = 0) {
        // The last two numbers bound the levels granted by a level 2 chest. Fractions are cut, so
        // 2.5 to 4.9 yields 2, 3 or 4, never 5.
        for (int id = 0; id < 10; ++id) allow({id, id < statusItems ? Rule::kStatusItem : 0, 0, 2.5f, 4.9f});
    }

    static std::set<int> itemsOf(const GoldChestOffer& offer) {
        std::set<int> ids;
        for (const auto& slot : offer.slots) ids.insert(slot.itemID);
        return ids;
    }

    GoldChestDraw draw{items};
};

TEST_F(GoldChest, OffersThreeDifferentItemsAndKeepsStatusItemsRare) {
    allowTheFirstTen(4);
    start();
    std::set<int> levels;
    for (int round = 0; round < 50; ++round) {
        const GoldChestOffer offer = draw.level2(199, {});
        EXPECT_TRUE(offer.isFull());
        EXPECT_EQ(itemsOf(offer).size(), 3u);
        // IDs 0 to 3 are the status items here, and at most one of them may appear in an offer.
        EXPECT_LE(std::ranges::count_if(itemsOf(offer), [](int id) { return id < 4; }), 1);
        for (const auto& slot : offer.slots) levels.insert(slot.levels);
    }
    EXPECT_EQ(levels, (std::set{2, 3, 4}));
}

TEST_F(GoldChest, FallsBackOnTheRankingAndLeavesASlotEmptyWhenThatRunsOut) {
    // Only two items are permitted for three slots, so one slot has to hold kNoItem.
    allow({ItemId::DemonBlood, 0, 0, -1, -1});
    allow({ItemId::Coins, 0, 0, 4, 4});
    row(ItemId::Coins).max = 10;
    start();
    own(ItemId::Coins, 6);

    for (const GoldChestOffer& offer : {draw.level1(99), draw.level2(99, {})}) {
        EXPECT_EQ(itemsOf(offer), (std::set<int>{GoldChestOffer::kNoItem, ItemId::Coins, ItemId::DemonBlood}));
        // The one is near its maximum, and the other is not meant for level 2.
        EXPECT_EQ(offer.slots[0].levels, 1);
        EXPECT_EQ(offer.slots[1].levels, 1);
    }
}

TEST_F(GoldChest, AScarceItemIsOfferedOnlyUpToItsLevel) {
    allowTheFirstTen();
    allow({ItemId::Hp, Rule::kOfferedUpToLevel, 2});
    start();
    const auto isEverOffered = [this] {
        // With 200 draws, an item that is on offer is practically certain to turn up, so a miss
        // means that it was excluded.
        for (int round = 0; round < 200; ++round) {
            if (draw.level1(99).holds(ItemId::Hp)) return true;
        }
        return false;
    };
    own(ItemId::Hp, 2);
    EXPECT_TRUE(isEverOffered());
    own(ItemId::Hp, 3);
    EXPECT_FALSE(isEverOffered());
}

TEST_F(GoldChest, ASavedOfferComesBackSlotBySlotWithItemZero) {
    allowTheFirstTen();
    start();
    // Saved as pairs of item and levels: 0 with 7, 5 with 8, 9 with 6. These levels lie above the
    // 2 to 4 of a fresh draw, so equality proves that nothing was redrawn, and item 0 must not
    // pass for an empty slot.
    for (const std::vector<int>& saved : {std::vector{0, 7, 5, 8, 9, 6}, {5, 8, 0, 7, 9, 6}}) {
        EXPECT_EQ(draw.level2(199, saved).toSave(), saved);
    }

    // Item -1 and the unknown 999 are replaced by fresh draws, while the valid pair keeps its
    // slot.
    const GoldChestOffer mended = draw.level2(199, std::vector{-1, 9, 999, 9, 0, 7});
    EXPECT_TRUE(mended.isFull());
    EXPECT_EQ(mended.slots[2], (GoldChestOffer::Slot{0, 7}));
    EXPECT_LT(mended.slots[0].levels, 9);
}

TEST_F(GoldChest, ASavedOfferIsDroppedOnceAnItemNearsItsMaximum) {
    allowTheFirstTen();
    row(0).max = 10;
    start();
    const std::vector saved{0, 7, 5, 8, 9, 6};
    own(0, 8);
    EXPECT_EQ(draw.level2(199, saved).toSave(), saved);
    // At 9 of 10 the whole offer goes, including items 5 and 9, which are far from any limit set
    // here.
    own(0, 9);
    for (const auto& slot : draw.level2(199, saved).slots) EXPECT_LE(slot.levels, 4);
}

}  // namespace
