/*
 * Checks the boosts that lend extra item levels for a run: when a set is drawn, saved, re-rolled
 * and cleared, and what it adds to item values. The fixture starts a game on a given saved vector,
 * and the tests read the outcome from the boosts object, the items and the store. That vector
 * holds a floor, one pair of item id and levels, a number, then further pairs. Draw weights are
 * checked apart, on a seeded generator.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

#include "progression/items/item_gaibu_power_up_mana.h"
#include "progression/items/item_gaibu_power_up_mana_tool.h"
#include "support/progression_fixture.h"

namespace {

using enum ItemId::Id;
using testing::ElementsAre;

class Boosts : public ProgressionTest {
protected:
    // The vector must be in place before gameStart, which takes the set from it. Three items are
    // owned first because a boost on an item that is not owned adds nothing.
    void startWith(std::vector<int> saved, int boostsPerSet) {
        start();
        for (const int id : {Hp, Coins, HpTier2}) own(id, 10);
        own(RunBoosts, boostsPerSet);
        DataVIro7::inst().gaibu = std::move(saved);
        items.gameStart();
    }

    std::vector<int> onDisk() { return store.get<std::vector<int>>("viroD7?tag=gaibu"); }

    ItemGaibuPowerUPMana& boosts = KakeraParameMane::GetItemGaibuPowerUPMana();
};

TEST_F(Boosts, NothingHappensBelowAWholeBoost) {
    row(RunBoosts).plusPara = 0.9f;
    startWith({}, 1);
    boosts.GameReset();
    EXPECT_EQ(boosts.GetCurrentItemTimes(), 0);
    EXPECT_TRUE(DataVIro7::inst().gaibu.empty());
}

TEST_F(Boosts, ANewOwnerGetsOneSetAtOnce) {
    startWith({150, 1}, 2);
    EXPECT_EQ(boosts.GetCurrentItemTimes(), 2);
    EXPECT_THAT(onDisk(), ElementsAre(100, testing::_, testing::_, 1, testing::_, testing::_));
    EXPECT_EQ(std::ranges::count(game.itemNews, "boosts"), 1);
}

// At 2 % a level and a maximum of 5, ten owned Coins levels give 10 %. The three lent levels add 6
// % on top, so getPara returns 16. HpTier2 appears in two pairs, which add up: 10 + 10 + 20 = 40.
TEST_F(Boosts, ASavedSetAddsLevelsEvenAboveTheMaximum) {
    row(Coins) = {.id = Coins, .plusPara = 2, .max = 5, .prameAfterStr = "%"};
    const std::vector saved{150, int{HpTier2}, 10, 2, int{HpTier2}, 20, int{Coins}, 3};
    startWith(saved, 3);

    EXPECT_EQ(items.getPara(HpTier2), 40);
    EXPECT_EQ(items.getPara(Coins), 16);
    EXPECT_EQ(items.getPara_LV(Coins, 10), 10);
    EXPECT_EQ(items.GetDataFromIID(Coins).paraStr, "10% <color=#66DDFF>(+6%)</color>");
    EXPECT_EQ(items.GetDataFromIID(Coins).paraStr_NoGaibu, "10%");
    EXPECT_EQ(boosts.GetCurrentItemStr(2), "con5name +3LV");
    EXPECT_TRUE(boosts.IsChangeOK());
    EXPECT_EQ(onDisk(), saved);
}

// Of three pairs, id -1 and the unknown id 500 are dropped. Attack stays but is struck out, even
// though the item is found once the run has begun.
TEST_F(Boosts, AnItemNotOwnedGainsNothingAndAnUnknownOneIsDropped) {
    startWith({100, -1, 0, 1, 500, 4, Attack, 20}, 2);
    items.LVUPITEM_GetItem(Attack);

    EXPECT_EQ(boosts.GetCurrentItemTimes(), 1);
    EXPECT_EQ(boosts.GetCurrentItemStr(0), "<s> con2name </s>");
    EXPECT_EQ(boosts.GetCurrentItemStr(1), "");
    EXPECT_EQ(boosts.GetGaibuPlusLV(Attack), 0);
}

TEST_F(Boosts, ARunToFloor100EarnsASetAndTwoReRolls) {
    startWith({150, Hp, 20, 3}, 2);
    DataVIro81Wrapper::setBestFloor(99);
    boosts.GameReset();
    EXPECT_THAT(onDisk(), ElementsAre(99, -1, 0, 1));
    EXPECT_FALSE(boosts.IsChangeOK());

    DataVIro81Wrapper::setBestFloor(100);
    boosts.GameReset();
    int reRolls = 0;
    for (; boosts.IsChangeOK(); ++reRolls) boosts.Change();
    EXPECT_EQ(reRolls, 2);
    EXPECT_EQ(boosts.GetCurrentItemTimes(), 2);

    boosts.GameResetError();
    EXPECT_EQ(boosts.GetCurrentItemTimes(), 0);
    EXPECT_FALSE(boosts.IsChangeOK_Floor());
}

TEST_F(Boosts, AReRollBringsSomethingElse) {
    startWith({}, 1);
    for (int i = 0; i < 150; ++i) {
        const std::string before = boosts.GetCurrentItemStr(0);
        boosts.Change();
        ASSERT_NE(boosts.GetCurrentItemStr(0), before);
    }
}

TEST(BoostDraws, FollowTheirWeightsAndPatterns) {
    using Tool = ItemGaibuPowerUPMana_Tool;
    constexpr int kDraws = 62000;
    platform::Random::seed(3);
    std::map<int, int> drawn, coinLevels, hpLevels;
    for (int i = 0; i < kDraws; ++i) {
        ++drawn[Tool::GetSelectItemID()];
        ++coinLevels[Tool::GetRandPlusLV(Coins)];
        ++hpLevels[Tool::GetRandPlusLV(Hp)];
    }
    // An id of -1 is no item, so it must not count among the 33.
    drawn.erase(-1);
    // The size is checked before the lookups below, since operator[] on a map inserts missing
    // keys.
    EXPECT_EQ(drawn.size(), 33);
    EXPECT_NEAR(drawn[Hp], 2000, 150);
    EXPECT_NEAR(drawn[Coins], 1600, 150);
    EXPECT_THAT(coinLevels, ElementsAre(testing::Key(1), testing::Key(3), testing::Key(4), testing::Key(6)));
    EXPECT_NEAR(hpLevels[40], 0.3 * kDraws, 500);
    EXPECT_NEAR(hpLevels[10], 0.14 * kDraws, 500);
}

}  // namespace
