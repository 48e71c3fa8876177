/*
 * Checks the formulas that turn a level into health, attack, speed and price for the hero and the
 * soldiers. Each helper fills a fresh record from one shared formulas object, so levels it has
 * kept from earlier calls are put to the test as well. The expected values are worked numbers,
 * ratios between neighbouring levels, or a plain record scaled by the items and upgrades set in
 * the test.
 */
#include <gtest/gtest.h>

#include "progression/stats/parame_hero_my_mana.h"
#include "support/progression_fixture.h"

namespace {

class LevelFormulas : public ProgressionTest {
protected:
    LevelFormulas() { start(); }

    dataMyPrame hero(int lv) {
        dataMyPrame stat;
        formulas.GetHeroLVStat(stat, lv, false);
        return stat;
    }

    // The record points at the shared factors, which each call fills in. Tests that read factors
    // must therefore do so after the call they mean and before the next one.
    dataMyPrame soldier(int lv) {
        dataMyPrame stat{.soldierParam2 = &factors};
        formulas.GetMyLVStat(kind, stat, lv, false);
        return stat;
    }

    ParameHeroMyMana formulas{levels, items};
    // A copy of the table row, so that a test can change its numbers without touching the table.
    DataMy::Param kind = soldierTable.param[0];
    SoldierParam2 factors;
};

struct Worked {
    int lv;
    double hp, atk, price;
};

// Health and attack are compared as ratios because they span many orders of magnitude, so one
// tolerance of 1e-7 serves for 4.7 as for 36267. The price must match exactly.
void expectStats(const dataMyPrame& stat, const Worked& worked) {
    SCOPED_TRACE(worked.lv);
    EXPECT_NEAR(stat.hp.getDouble() / worked.hp, 1, 1e-7);
    EXPECT_NEAR(stat.atk.getDouble() / worked.atk, 1, 1e-7);
    EXPECT_EQ(stat.coinNextCost.getDouble(), worked.price);
}

TEST_F(LevelFormulas, HeroStatsAndPrices) {
    for (const Worked& worked :
         {Worked{1, 4.7140092, 1.694143, 3}, {10, 89.414644, 39.05551, 92}, {100, 36267.43436, 18572.5144, 208307}}) {
        expectStats(hero(worked.lv), worked);
    }
    EXPECT_NEAR(hero(999).hp.getDouble(), 5.0e14, 0.1e14);
    EXPECT_NEAR(hero(1000).hp.getDouble(), 1.6e17, 0.1e17);
}

TEST_F(LevelFormulas, SoldierStatsAndPrices) {
    for (const Worked& worked : {Worked{0, 30, 17, 83},
                                 {1, 30, 17, 76},
                                 {10, 107.18516738, 58.97411075, 515},
                                 {100, 20130.6059013, 8550.3803394, 475584}}) {
        expectStats(soldier(worked.lv), worked);
    }
}

// Undoes the price formula: the price at a level, plus 4, divided by the next level's weighted
// strength, gives the band. The listed levels sit around the edges, such as 98 with a band of 3
// and 99 with 5.
TEST_F(LevelFormulas, HeroPriceIsTheNextLevelsStrengthTimesItsBand) {
    const std::pair<int, double> bands[] = {{98, 3}, {99, 5}, {499, 7}, {998, 7.5}, {1999, 11.5035}, {2000, 11.3035}};
    for (const auto& [lv, band] : bands) {
        const dataMyPrame next = hero(lv + 1);
        const double strength = 0.45 * next.hp.getDouble() + 0.55 * next.atk.getDouble();
        EXPECT_NEAR((hero(lv).coinNextCost.getDouble() + 4) / strength, band, 1e-3) << lv;
    }
}

TEST_F(LevelFormulas, KeptLevelsBelongToTheirKindAndToTheirRowOfTheTable) {
    const auto worked = [&](const DataMy::Param& param, int lv) {
        // A new object has kept nothing from earlier calls, so its result is the reference for the
        // shared one.
        ParameHeroMyMana fresh{levels, items};
        dataMyPrame stat{.soldierParam2 = &factors};
        fresh.GetMyLVStat(param, stat, lv, false);
        return stat;
    };
    DataMy::Param dearer = kind;
    dearer.Hp *= 3;
    dearer.CoinP2 += 1000;
    const DataMy::Param other = soldierTable.param[1];
    for (const int lv : {0, 1, 10, 10, 250}) {
        // The dearer row has the same ID as the first but other numbers, and the first comes round
        // again at the end. A store keyed by ID and level alone would hand one row's results to
        // the other.
        for (const DataMy::Param* param : std::initializer_list<const DataMy::Param*>{&kind, &other, &dearer, &kind}) {
            dataMyPrame stat{.soldierParam2 = &factors};
            formulas.GetMyLVStat(*param, stat, lv, false);
            const dataMyPrame expected = worked(*param, lv);
            EXPECT_EQ(stat.coinNextCost.getSaveArray(), expected.coinNextCost.getSaveArray()) << param->ID << " " << lv;
            EXPECT_EQ(stat.hp.getSaveArray(), expected.hp.getSaveArray()) << param->ID << " " << lv;
        }
    }
    // Proves that the changed row does alter the price; otherwise the comparisons above could pass
    // on mixed-up rows.
    EXPECT_GT(worked(dearer, 10).coinNextCost, worked(kind, 10).coinNextCost);
}

TEST_F(LevelFormulas, HeroSpeedLevelsOff) {
    const std::pair<int, float> speeds[] = {{1, 100},    {210, 120.5f},      {1000, 150},
                                            {3000, 180}, {10000, 210.9375f}, {100000, 225}};
    for (const auto& [lv, speed] : speeds) EXPECT_EQ(hero(lv).speed, speed) << lv;
}

TEST_F(LevelFormulas, SoldiersQuickenWithLevelWithinLimits) {
    const std::pair<int, float> bonuses[] = {{1, 0}, {10, 1}, {100, 6}, {1000, 16}, {10000, 19}, {100000, 20}};
    for (const auto& [lv, bonus] : bonuses) {
        EXPECT_EQ(soldier(lv).speed, 100 + bonus) << lv;
        EXPECT_FLOAT_EQ(soldier(lv).addTime, 10 - 0.1f * bonus) << lv;
    }

    // Near the limits the bonus of 20 no longer counts in full. Speed stays at 200 instead of 220,
    // and addTime stops at 3.5 instead of falling to 2. With the item the lower limit is 0.5.
    kind.Speed = 200;
    kind.AddTime = 4;
    EXPECT_EQ(soldier(100000).speed, 200);
    EXPECT_EQ(soldier(100000).addTime, 3.5f);
    own(ItemId::SpawnSpeed, 99);
    EXPECT_EQ(soldier(1).addTime, 0.5f);
}

TEST_F(LevelFormulas, ItemsAndUpgradesMultiplyTheHero) {
    const dataMyPrame plain = hero(100);
    own(ItemId::Hp, 3);         // 100 %
    own(ItemId::HpTier2, 50);   // 50 %
    own(ItemId::FireSword, 2);  // 82 and 10 %
    own(ItemId::CrystalAttack, 50);
    own(ItemId::MoveSpeed, 10);
    own(ItemId::HeroDiscount, 30);
    items.tCrystal = 200;
    setContent(ContentId::PowerUp, 10);
    setContent(ContentId::Fame, 9);
    formulas.allSolderATK.set(5000);

    const dataMyPrame boosted = hero(100);
    // The two health items add up to 1 + 1 + 0.5 = 2.5, and the power-up doubles that. For attack,
    // the swords' flat 82 goes in before the factors, while the soldiers' share, 10 % of 5000, is
    // added after them.
    EXPECT_NEAR(boosted.hp.getDouble(), plain.hp.getDouble() * 2 * 2.5, 0.1);
    EXPECT_NEAR(boosted.atk.getDouble(), (plain.atk.getDouble() + 82) * 2 * 1.1 * 1.2 + 500, 0.1);
    EXPECT_FLOAT_EQ(boosted.speed, 121);
    EXPECT_NEAR(boosted.coinNextCost.getDouble(), 208307 * 0.7, 1);
}

TEST_F(LevelFormulas, VeteranItemsCountFromTheirLevelAndShowInTheBreakdown) {
    own(ItemId::VeteranHp, 100);
    own(ItemId::EliteHp, 50);
    own(ItemId::EliteAttack, 200);

    // The two health items multiply: 2 x 1.5 = 3 at level 10000, where adding them would give 2.5.
    // Levels 999 and 9999 show that neither item counts a level early.
    const std::tuple<int, float, float> cases[] = {{999, 1, 1}, {1000, 2, 1}, {9999, 2, 1}, {10000, 3, 3}};
    for (const auto& [lv, hpFactor, atkFactor] : cases) {
        const dataMyPrame stat = soldier(lv);
        EXPECT_EQ(factors.kHP2, hpFactor) << lv;
        EXPECT_EQ(factors.kATK3, atkFactor) << lv;
        EXPECT_EQ(BigDoubleVKR().set(factors.kHP1).kakeru(hpFactor), stat.hp) << lv;
    }
}

TEST_F(LevelFormulas, PricesKeepRisingWhereTheirTermsOverflow) {
    kind.Hp = kind.Atk = 1e230;
    kind.CoinP1 = 1e-25;
    BigDoubleVKR heroPrice(1), soldierPrice(1);
    // Doubling from 1000 ends at 1,048,576,000, which still fits an int. Prices are compared as
    // BigDoubleVKR because products of values such as 1e230 leave the range of a double.
    for (int lv = 1000; lv < 1'000'000'000; lv *= 2) {
        EXPECT_GT(hero(lv).coinNextCost, heroPrice) << lv;
        EXPECT_GT(soldier(lv).coinNextCost, soldierPrice) << lv;
        heroPrice = hero(lv).coinNextCost;
        soldierPrice = soldier(lv).coinNextCost;
    }
    EXPECT_GT(setContent(ContentId::Summon, 5000).coinNextCost, 1e300);
}

}  // namespace
