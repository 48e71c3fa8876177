/*
 * Checks the level manager as a whole: loading and migrating saved levels, buying hero and soldier
 * levels, refreshing records and previews, and resetting a run. Tests set coins, items and content
 * levels, call the manager, then compare three places that must agree: the saved arrays, the
 * manager's own getters and the records the game holds. Purchases are expected to leave those
 * records as complete as a full recalculation would.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numeric>
#include <tuple>

#include "save/vault/vault_sousa.h"
#include "support/progression_fixture.h"

namespace {

using testing::ElementsAre;
using Levels = ProgressionTest;

int soldierLevelSum() {
    return std::reduce(DataVIro7::inst().lvMy.begin(), DataVIro7::inst().lvMy.end());
}

// The old hero array holds hero level 40 and level 2 of the upgrade that adds heroes, two a level
// on top of 5, hence 9 alive. The old keys may go once their content is in the new record.
TEST_F(Levels, OldKeysMoveIntoTheRecord) {
    store.put("heroSkillLV", std::vector{40, 2});
    store.put("lvMy", std::vector{7});
    start();

    EXPECT_EQ(game.hero->lv, 40);
    EXPECT_EQ(game.heroesAlive, 9);
    EXPECT_THAT(store.get<std::vector<int>>("viroD7?tag=lvMy"), ElementsAre(7, 0, 0, 0));
    EXPECT_FALSE(VaultSousa::FileCheck("heroSkillLV") || VaultSousa::FileCheck("lvMy"));
}

// With a full disk the old key is still the lasting copy, so removing it would lose the player's
// levels.
TEST_F(Levels, OldKeysStayWhileTheRecordCannotBeWritten) {
    store.put("heroSkillLV", std::vector{40, 2});
    store->setDiskFull(true);
    levels.dataLoad_dataRefactoring();
    EXPECT_TRUE(VaultSousa::FileCheck("heroSkillLV"));
}

TEST_F(Levels, ShortSavedArraysArePadded) {
    DataVIro7::inst().heroSkillLV = {12, 1};
    DataVIro7::inst().lvMy = {3};
    levels.dataLoad_dataRefactoring();
    EXPECT_THAT(DataVIro7::inst().heroSkillLV, ElementsAre(12, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(DataVIro7::inst().lvMy, ElementsAre(3, 0, 0, 0));
}

TEST_F(Levels, BuysAsManyHeroLevelsAsTheCoinsCover) {
    start();
    // Saving first clears the pending flag, so the check after the refused purchase shows that a
    // refusal does not ask for a save.
    DataVIro7::inst().SAVE();
    EXPECT_FALSE(levels.LvUps_Hero(100));
    EXPECT_FALSE(DataVIro7::inst().isSavePending());

    BigDoubleVKR priceOf37;
    // The price stored at a level pays for the step to the next one, so levels 1 to 37 add up to
    // the way from 1 to 38. Asking for 100 levels must stop there with no coin left. The loop
    // moves the hero, so he is put back to level 1 before buying.
    for (int lv = 1; lv <= 37; ++lv) priceOf37.plu(setContent(ContentId::Hero, lv).coinNextCost);
    setContent(ContentId::Hero, 1);
    game.coins = priceOf37;
    EXPECT_FALSE(levels.LvUps_Hero(0));
    EXPECT_TRUE(levels.LvUps_Hero(100));

    EXPECT_EQ(game.coins, 0);
    EXPECT_EQ(game.hero->lv, 38);
    EXPECT_FALSE(game.hero->coinDataOnly);
    EXPECT_EQ(levels.getSkillParame(ContentId::Hero).coinNextCost, game.hero->coinNextCost);
    EXPECT_TRUE(DataVIro7::inst().isSavePending());
}

TEST_F(Levels, SoldiersFeedTheHerosFameTheBadgeAndTheWeightedSum) {
    start();
    setContent(ContentId::Fame, 99);
    const double alone = game.hero->atk.getDouble();
    EXPECT_FALSE(levels.soldierBikkuriyouKakunin());

    game.coins.set(1e6);
    EXPECT_TRUE(levels.LvUps_My(0, 10));
    EXPECT_TRUE(levels.LvUps_My(1, 10));
    EXPECT_FALSE(game.soldiers[1].coinDataOnly);
    // Fame at level 99 gives the hero 100 % of the soldiers' attack, and two kinds at level 10
    // bring 58.97411 each.
    EXPECT_NEAR(game.hero->atk.getDouble(), alone + 2 * 58.97411, 1e-3);
    EXPECT_NEAR(levels.omomitukiSumLV(), 10.65, 1e-5);
    EXPECT_EQ(levels.getOnLvMy(), 2);
    EXPECT_TRUE(levels.soldierBikkuriyouKakunin());

    levels.LvUps_My(2, 1);
    levels.LvUps_My(3, 1);
    EXPECT_EQ(levels.getOnLvMy(), kKinds);
    EXPECT_FALSE(levels.soldierBikkuriyouKakunin());
}

TEST_F(Levels, ARunOfPurchasesLeavesRecordsWholeAtTheLevelBought) {
    start();
    setContent(ContentId::Fame, 99);
    own(ItemId::Hp, 20);
    items.allItemUpdate();
    game.coins.set(1e12);
    ASSERT_TRUE(levels.LvUps_My(0, 30));
    ASSERT_TRUE(levels.LvUps_Hero(40));

    const auto stats = [](const dataMyPrame& record) {
        return std::tuple(record.lv, record.coinDataOnly, record.hp.getDouble(), record.atk.getDouble(), record.speed,
                          record.addTime, record.coinNextCost.getDouble());
    };
    // The snapshots are taken straight after buying and compared with the records after a full
    // update. A purchase that skipped a field, or left it at an earlier level, would show up here.
    const auto hero = stats(levels.GetHeroLVStat());
    const auto soldier = stats(levels.GetMyLVStat(0));
    levels.UpdateMyAndHeroPrameStat(1);
    EXPECT_EQ(stats(levels.GetHeroLVStat()), hero);
    EXPECT_EQ(stats(levels.GetMyLVStat(0)), soldier);
    EXPECT_EQ(std::get<0>(hero), 41);
}

TEST_F(Levels, PreviewsFollowUpgradesAndItems) {
    start();
    game.coins.set(1e9);
    levels.LvUps_Hero(50);
    levels.LvUps_My(0, 50);
    // The current stats grow with each upgrade or item, so a preview kept from before such a
    // change could fall behind them.
    const auto previewsAreAhead = [&] {
        return levels.GetHeroLVStatPlusLV1().hp > levels.GetHeroLVStat().hp &&
               levels.GetMyLVStatPlusLV1(0).hp > levels.GetMyLVStat(0).hp;
    };
    EXPECT_TRUE(previewsAreAhead());
    levels.heroSkillLVUP(ContentId::PowerUp);
    EXPECT_TRUE(previewsAreAhead());
    items.LVUPITEM_GetItem(ItemId::Hp);
    EXPECT_TRUE(previewsAreAhead());
}

TEST_F(Levels, TheHerosRowShowsThePriceThatIsCharged) {
    row(ItemId::HeroDiscount).plusPara = 30;
    start();
    setContent(ContentId::Hero, 10);
    items.LVUPITEM_GetItem(ItemId::HeroDiscount);

    game.coins = levels.getSkillParame(ContentId::Hero).coinNextCost;
    // The price at level 10 is 92, and 30 % off gives 64.4, shown and charged as 64.
    EXPECT_EQ(game.coins, 64);
    EXPECT_TRUE(levels.LvUps_Hero(1));
    EXPECT_EQ(game.coins, 0);
}

TEST_F(Levels, ItemsStrengthenTheBerserkerAndTwoSkills) {
    start();
    for (const int id : {ContentId::Berserker, ContentId::Doping, ContentId::GoldRain}) setContent(id, 1);
    for (const int id : {ItemId::BerserkerChance, ItemId::DopingPower, ItemId::GoldRainPower}) own(id, 50);
    // Owning the levels is not enough; this call passes them on. Each item adds half: 2 % becomes
    // 3 %, 50 becomes 75 and 100 becomes 150.
    items.allItemUpdate();

    EXPECT_FLOAT_EQ(game.berserkerChance, 0.03f);
    EXPECT_EQ(levels.getSkillParame(ContentId::Doping).i1, 75);
    EXPECT_EQ(levels.getSkillParame(ContentId::GoldRain).i1, 150);
}

TEST_F(Levels, AResetLeavesALevelOneHeroAndWhatTheItemsGrant) {
    start();
    game.coins.set(1e9);
    levels.LvUps_Hero(20);
    levels.heroSkillLVUP(ContentId::Summon);
    for (int kind = 0; kind < kKinds; ++kind) levels.LvUps_My(kind, 9);
    ASSERT_EQ(levels.getOnLvMy(), kKinds);
    own(ItemId::StartingKinds, 3);
    own(ItemId::StartingLevels, 2);
    own(ItemId::StartingLevels2, 3);

    levels.gameReset();
    levels.myLvUpItem25_47Senyou();

    // The trace records the order of steps by letter. The part up to the second e comes from
    // gameReset, the rest from granting the starting levels.
    EXPECT_EQ(game.trace, "e1234eJabcdefghiJ");
    EXPECT_EQ(game.hero->lv, 1);
    EXPECT_EQ(game.heroesAlive, 5);
    EXPECT_EQ(levels.getOnLvMy(), 3);
    // Three kinds at level 1, plus 2 and 3 levels from the two items, make 8.
    EXPECT_EQ(soldierLevelSum(), 8);
}

TEST_F(Levels, StartingLevelsAreAllDealtAndTheRecordsKnow) {
    start();
    const struct {
        int kinds, granted, sum;
        const char* trace;
    } cases[] = {{0, 0, 0, "JabciJ"},
                 {0, 10, 10, "JabcdefghiJ"},
                 {2, 3000, 3002, "JabcdefghiJ"},
                 {9, 70000, 69999 + kKinds, "JEabcdefghiJ"}};
    for (const auto& c : cases) {
        own(ItemId::StartingKinds, c.kinds);
        own(ItemId::StartingLevels, c.granted);
        levels.gameReset();
        // Clears what gameReset has just traced, so that the comparison covers the granting alone.
        game.trace.clear();
        levels.myLvUpItem25_47Senyou();

        EXPECT_EQ(game.trace, c.trace);
        EXPECT_EQ(soldierLevelSum(), c.sum);
        for (int kind = 0; kind < kKinds; ++kind) EXPECT_EQ(game.soldiers[kind].lv, levels.GetCurrentMyLV(kind));
    }
}

}  // namespace
