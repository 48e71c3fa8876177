/*
 * Checks the upgrades bought with coins: their values, prices and unlock conditions, the texts
 * that show them, and the order in which they are revealed. Setting a content level recomputes its
 * row and the game state that depends on it, while heroSkillLVUP also charges coins and asks for a
 * save. The badge tests tie these together, since an upgrade counts there when it is visible,
 * unlocked, affordable and not yet bought.
 */
#include <gtest/gtest.h>

#include "support/progression_fixture.h"

namespace {

using enum ContentId::Id;

class Upgrades : public ProgressionTest {
protected:
    Upgrades() { start(); }
};

TEST_F(Upgrades, EffectsPricesAndConditions) {
    // An i2 of -1 marks a row without a second value, and an unlockAt of 0 one without a
    // condition. The seal's prices fit 12 x 10 x its floor: 2400 for floor 20 and 3120 for floor
    // 26.
    const struct {
        int id, lv;
        float i1, i2;
        double price;
        int unlockAt;
    } cases[] = {
        {Summon, 0, 5, -1, 1000, 0},       {Summon, 1, 7, -1, 29210, 0},
        {Seal, 0, 0, -1, 12 * 200, 20},    {Seal, 1, 10, -1, 12 * 260, 26},
        {Berserker, 0, 0, -1, 500000, 50}, {Berserker, 6, 4.19f, -1, 1349293348400, 0},
        {Training, 0, 0, -1, 50000, 0},    {Training, 4, 7, -1, 48599990000, 0},
        {PowerUp, 1, 10, 10, 632000, 0},   {Doping, 0, 0, 0, 20000, 30},
        {Doping, 2, 60, 33, 1034000, 0},   {GoldRain, 1, 100, -1, 7450000, 0},
        {Warp, 2, 43, -1, 1372e8, 0},      {UltimateSummon, 0, 0, 0, 4e11, 400},
        {Fame, 1, 2, -1, 1125e5, 0},       {AnotherWorld, 0, 0, 0, 1e13, 500},
        {AutoSeal, 0, 0, 0, 12 * 580, 70}, {AutoSeal, 5, 12, 46, 12 * 6680, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("content {} at level {}", c.id, c.lv));
        const SkillParame content = setContent(c.id, c.lv);
        EXPECT_FLOAT_EQ(content.i1, c.i1);
        EXPECT_FLOAT_EQ(content.i2, c.i2);
        EXPECT_EQ(content.coinNextCost.getDouble(), c.price);
        EXPECT_EQ(content.zyoukeni1, c.unlockAt);
    }
    // Doping's second value is 30 at level 1 and 33 at level 2. Going on by 3 a level would give
    // 63 at level 12, but it stops at 60.
    EXPECT_EQ(setContent(Doping, 12).i2, 60);
    EXPECT_EQ(setContent(Warp, 12).i1, 72);
    EXPECT_FLOAT_EQ(setContent(Training, 28).i1, 20.2f);
}

// The second argument looks one level ahead. The seal ends at level 5, so the row ahead stays at 5
// rather than describing a level 6.
TEST_F(Upgrades, ThereIsNoLevelAfterTheLast) {
    setContent(Seal, 5);
    EXPECT_EQ(levels.getSkillParame(Seal, 1).lv, 5);
}

TEST_F(Upgrades, APurchasePaysAppliesAndSaves) {
    DataVIro7::inst().SAVE();
    game.coins.set(999);
    EXPECT_EQ(levels.heroSkillLVUP(Summon), -1);
    EXPECT_FALSE(DataVIro7::inst().isSavePending());

    // The sum is exact, so a wrong charge would either refuse a later purchase or leave coins
    // over.
    game.coins.set(1000 + 2400 + 500000 + 20000);
    for (const int id : {Summon, Seal, Berserker, Doping}) EXPECT_EQ(levels.heroSkillLVUP(id), 1);
    EXPECT_EQ(game.coins, 0);
    EXPECT_EQ(game.heroesAlive, 7);
    EXPECT_EQ(game.sealedFloors, 10);
    EXPECT_FLOAT_EQ(game.berserkerChance, 0.02f);
    EXPECT_EQ(game.skillChecks, 2);  // Doping, and the gold rain that it reveals.
    EXPECT_TRUE(DataVIro7::inst().isSavePending());
}

TEST_F(Upgrades, EachIsRevealedByAPurchase) {
    game.coins.set(1e30);
    // The order matters: a hidden upgrade is bought here after an earlier pair has revealed it.
    // The automatic seal needs the seal at its last level, so the loop at the end keeps buying and
    // stops at once if a purchase is refused.
    const std::pair<int, int> reveals[] = {
        {Summon, Seal},     {Seal, Berserker}, {Training, PowerUp},    {PowerUp, Fame},
        {Doping, GoldRain}, {GoldRain, Warp},  {Warp, UltimateSummon}, {UltimateSummon, AnotherWorld}};
    for (const auto& [bought, revealed] : reveals) {
        EXPECT_EQ(levels.getSkillParame(revealed).name, "? ? ? ?") << revealed;
        levels.heroSkillLVUP(bought);
        EXPECT_NE(levels.getSkillParame(revealed).setumei, "") << revealed;
    }
    while (levels.getSkillParame(AutoSeal).setumei.empty()) ASSERT_GT(levels.heroSkillLVUP(Seal), 0);
    EXPECT_EQ(levels.getSkillParame(Seal).lv, 5);
}

TEST_F(Upgrades, TextsCarryTheirValues) {
    setContent(Summon, 1);
    EXPECT_EQ(setContent(Seal, 1).zyouken, "条件 : 最上階が26以上");
    EXPECT_EQ(setContent(Berserker, 6).prmae, "出現確率 : 4.19%");
    EXPECT_EQ(setContent(Berserker, 6).zyouken, "");
    EXPECT_EQ(setContent(Doping, 1).prmae, "出現速度 : 50%, 移動速度 : 30%");

    speak(L::kFrench);
    const SkillParame doping = setContent(Doping, 0);
    EXPECT_TRUE(doping.name.starts_with("<size=85%>Compétence – </size>")) << doping.name;
    EXPECT_TRUE(doping.zyouken.starts_with("<size=85%>Conditions : </size>")) << doping.zyouken;
}

TEST_F(Upgrades, TheAutomaticSealFollowsThePlayersChoiceWithinItsRange) {
    // Level 5 allows 12 to 46 floors. A choice of -1 or 5 is raised to 12, 30 is kept, and 60 is
    // lowered to 46. The choice is stored before the level is set, because setting it applies the
    // result.
    for (const auto& [chosen, open] : {std::pair{-1, 12}, {5, 12}, {30, 30}, {60, 46}}) {
        DataVIro81Wrapper::setAutoHuinNum(chosen);
        setContent(AutoSeal, 5);
        EXPECT_EQ(game.openFloors, open) << chosen;
    }
    setContent(AutoSeal, 0);
    EXPECT_EQ(game.openFloors, 0);
}

TEST_F(Upgrades, TheBadgeWantsSomethingNewThatCanBeBought) {
    EXPECT_FALSE(levels.heroBikkuriyouKakunin());
    game.coins.set(3);
    EXPECT_TRUE(levels.heroBikkuriyouKakunin());

    // Hero level 2 is cheap but no longer new, so it must not light the badge. That leaves the
    // seal, which waits for floor 20.
    setContent(Hero, 2);
    setContent(Summon, 1);
    setContent(Seal, 0);
    game.coins.set(30000);  // Enough for the seal, doping and the hidden automatic seal.
    DataVIro81Wrapper::setBestFloor(19);
    EXPECT_FALSE(levels.heroBikkuriyouKakunin());
    DataVIro81Wrapper::setBestFloor(20);
    EXPECT_TRUE(levels.heroBikkuriyouKakunin());

    setContent(Seal, 1);
    DataVIro81Wrapper::setBestFloor(70);
    EXPECT_FALSE(levels.heroBikkuriyouKakunin());
    // Doping's 30 is a hero level, not a floor: a best floor of 70 did not unlock it, and hero
    // level 30 does.
    setContent(Hero, 30);
    EXPECT_TRUE(levels.heroBikkuriyouKakunin());
}

}  // namespace
