/*
 * Opens the item window in a running game for one grant after another, and checks which of the two
 * review flags it raises. Each row of the table gives an item, its level and maximum, and the
 * flags expected. Closing the window must then run the callback that was passed in.
 */
#include "screens/chests/item_get_window.h"

#include <gtest/gtest.h>

#include <ostream>

#include "progression/items/item_id.h"
#include "progression/items/item_parame.h"
#include "progression/items/kakera_parame_mane.h"
#include "support/running_game.h"

namespace {

struct Grant {
    int itemID;
    int lv;
    int lvmax;
    bool listFlag;   ///< For the review prompt when the options or a list close.
    bool closeFlag;  ///< For the review prompt when this window closes.

    friend void PrintTo(const Grant& grant, std::ostream* out) {
        *out << "item " << grant.itemID << " at " << grant.lv << " of " << grant.lvmax;
    }
};

// Rows for the same item sit on both sides of a condition. AttackTier2 raises the list flag at
// level 1 and at its maximum, but not at 5 of 10. HeroDiscount changes between 91 and 92 of 115,
// and 92 is exactly four fifths.
constexpr Grant kGrants[] = {
    {ItemId::EnemyRecovery - 1, 1, 10, false, false},  // An everyday find,
    {ItemId::FireSword, 1, 0, false, false},           // and so is this one.
    {ItemId::AttackTier2, 1, 10, true, false},        {ItemId::AttackTier2, 5, 10, false, false},
    {ItemId::AttackTier2, 10, 10, true, false},       {ItemId::DropChance, 5, 100, false, true},
    {ItemId::HeroDiscount, 91, 115, false, false},    {ItemId::HeroDiscount, 92, 115, false, true},
    {ItemId::QuestChance, 1, 20, false, false},       {ItemId::QuestChance, 20, 20, true, true},
};

class ItemWindow : public RunningGame, public testing::WithParamInterface<Grant> {};

TEST_P(ItemWindow, RaisesTheReviewFlagsThatTheItemAndItsLevelDeserve) {
    start();
    const Grant& grant = GetParam();
    // A copy, so setting the level and maximum below leaves the game's own item data alone.
    ItemParame item = find<KakeraParameMane>().GetDataFromIID(grant.itemID);
    item.lv = grant.lv;
    item.lvmax = grant.lvmax;

    auto& window = find<ItemGetWindow>();
    bool closed = false;
    window.onTakarabakoWindow(item, nullptr, [&closed] { closed = true; });
    EXPECT_EQ(window.isReviewOpen_OptionCloseOrItemList, grant.listFlag);
    EXPECT_EQ(window.isReviewOpen_ItemGetWindowClose, grant.closeFlag);

    run("back");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(window.node().active());
}

// Level and maximum are part of the name because items recur in the table and test names must be
// unique.
INSTANTIATE_TEST_SUITE_P(Each, ItemWindow, testing::ValuesIn(kGrants), [](const auto& info) {
    return fmt::format("Item{}Level{}Of{}", info.param.itemID, info.param.lv, info.param.lvmax);
});

}  // namespace
