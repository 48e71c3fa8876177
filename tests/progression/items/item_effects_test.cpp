/*
 * Checks what an item's level is worth, how that is put into words, and how a grant reaches the
 * running game. The first test feeds table rows straight into ItemParame; the others start the
 * game, set levels and read the results through the item manager. They also cover ids and levels
 * in a save that no normal play produces.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/progression_fixture.h"

namespace {

using enum ItemId::Id;
using testing::ElementsAre;
using Items = ProgressionTest;

TEST(ItemEffect, FollowsTheRowAndTheItemsOwnCurve) {
    const ItemData_DO hundred{.plusPara = 100};
    const ItemData_DO one{.plusPara = 1};
    // Three of the Coins rows show the common rule. A maximum of 5 cuts level 10 to 5 * 2 = 10. A
    // limit line of 4 gives 4 * 2 + 6 * 1 = 14. The second parameter adds 3 for each pair of
    // levels: 4 * 2 + 3 * 6 = 26. Other items bend the curve: StartingCoins pays 1000 a level up
    // to 9, and four times that at level 10.
    const struct {
        int id;
        ItemData_DO row;
        int lv;
        float effect;
    } cases[] = {
        {Hp, hundred, 0, 0},
        {Hp, hundred, 5, 185},
        {Hp, hundred, 18, 1130},
        {Attack, hundred, 19, 1900},
        {Attack, hundred, 1000, 83620},
        {HpTier2, hundred, 1000, 83325},
        {HpTier2, one, 9, 5},
        {FireSword, hundred, 1, 40},
        {FireSword, hundred, 10, 490},
        {StartingCoins, {.plusPara = 1000}, 9, 9000},
        {StartingCoins, {.plusPara = 1000}, 10, 40000},
        {HeroDiscount, one, 45, 45},
        {HeroDiscount, one, 46, 55.5f},
        {HeroDiscount, one, 76, 75.25f},
        {Coins, {.plusPara = 2, .max = 5}, 10, 10},
        {Coins, {.plusPara = 2, .plusLimitPara = 1, .plusLimitLine = 4}, 10, 14},
        {Coins, {.plusPara = 2, .plusPara2 = 3}, 4, 26},
        // The quadratic term passes 32 bits here.
        {StartingCoins, {.plusPara2 = 2}, 65536, 65535.f * 65536 * 65536},
    };
    for (const auto& c : cases) {
        // The level asked for is the argument; the 0 given to the constructor must have no
        // influence.
        EXPECT_EQ(ItemParame(c.id, 0, c.row).GetParaP1(c.lv, false), c.effect) << "item " << c.id << ", level " << c.lv;
    }
}

TEST_F(Items, ValueTextsRoundUpAndUseUnitsForLargeWholeNumbers) {
    row(Coins) = {.id = Coins, .plusPara = 1234.5f, .parameMaeStr = "効果+", .prameAfterStr = "%"};
    row(IdleCoins).plusPara = 12.341f;
    speak(L::kEnglish);
    start();
    own(Coins, 1);
    own(IdleCoins, 1);
    own(FireSword, 10);

    EXPECT_EQ(items.GetDataFromIID(Coins).paraStr, L::g("効果+") + "1234.5%");
    // Rounding to the nearest would give 12.34.
    EXPECT_EQ(items.GetDataFromIID(IdleCoins).paraStr, "12.35");
    EXPECT_EQ(items.GetDataFromIID(FireSword).paraStr, "+50%\n490");
    own(Coins, 200);
    // 200 * 1234.5 is the whole number 246900, so it is written with a unit, while 1234.5 above
    // keeps its digits.
    EXPECT_EQ(items.GetDataFromIID(Coins).paraStr, L::g("効果+") + L::Tani(246900.0) + "%");
}

TEST_F(Items, TextsFollowALanguageChange) {
    speak(L::kEnglish);
    L& language = engine.root().add<L>();
    // Set again now that L exists, so the first texts are English whatever its creation selects.
    speak(L::kEnglish);
    start();
    own(FireSword, 3);
    const ItemParame english = items.GetDataFromIID(FireSword);
    EXPECT_EQ(english.name, "Fire Sword 3LV");

    language.chengLang(L::kJapanese);
    // The item is fetched again, as the texts of the earlier copy stay English.
    EXPECT_EQ(items.GetDataFromIID(FireSword).name, "ファイアソード 3LV");
    EXPECT_NE(items.GetDataFromIID(FireSword).setumei, english.setumei);
}

TEST_F(Items, CrystalsCapTheUrns) {
    row(CrystalHp).plusPara = 12.5f;
    start();
    items.setCrystalValue(100);
    EXPECT_EQ(items.getPara49_koorinotybi_str(), "");

    own(CrystalHp, 1);
    // 100 crystals are worth 10%, which is under the level's cap of 12.5; at 200 the value stops
    // at the cap.
    EXPECT_EQ(items.getPara49_koorinotybi_str(), "HP +10% ");
    items.setCrystalValue(200);
    EXPECT_EQ(items.getPara48_49_50_tubo(CrystalHp), 12.5f);
}

TEST_F(Items, AGrantReachesTheGameUnlessItIsHeldBack) {
    start();
    const BigDoubleVKR attack = game.hero->atk;
    // The held-back grant returns nothing and changes neither the hero nor the news, but the level
    // does rise: the next grant reports level 2.
    EXPECT_FALSE(items.LVUPITEM_GetItemFromItemID(Attack, false, true));
    EXPECT_EQ(game.hero->atk, attack);
    EXPECT_THAT(game.itemNews, ElementsAre());

    EXPECT_EQ(items.LVUPITEM_GetItemFromItemID(Attack, true, false).value().lv, 2);
    // Measured from before both grants, so the factor takes in the held-back level as well.
    EXPECT_NEAR(game.hero->atk.getDouble(), attack.getDouble() * 1.65, 1e-5);
    EXPECT_THAT(game.itemNews, ElementsAre("units", "skills"));
}

TEST_F(Items, SavedIdsOutsideTheTableCountAsEmpty) {
    start();
    // Gives the first slot past the ids in use a level, to show that such an id counts as level 0
    // even when the array holds something there.
    DataVIro73::inst().itemLV[ItemId::kInUse] = 5;
    for (const int id : {-7, -1, ItemId::kInUse, 100000}) {
        DataVIro73::inst().itemID[0] = id;
        EXPECT_EQ(items.getData(0).itemID, Hp) << id;
        EXPECT_EQ(ItemFuncExtends::getItemLV(id), 0) << id;
    }
}

TEST_F(Items, OnlyAnImpossibleLevelCountsAsTampering) {
    start();
    own(Hp, 2'000'000'000);
    own(Attack, -1);
    // Both ends of what is tolerated: a huge level and -1 pass, and -2 is the first that does not.
    EXPECT_FALSE(items.GetCheckCheat());
    own(Attack, -2);
    EXPECT_TRUE(items.GetCheckCheat());
}

}  // namespace
