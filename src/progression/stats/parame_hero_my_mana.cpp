/*
 * Computes price, HP, attack, speed and spawn interval of the hero and the soldier kinds at a
 * given level. Growth is a sum of slopes that steepen at round levels, multiplied by tiers that
 * set in at higher ones; prices are a band factor times the strength of a coming level. Values
 * that follow from the level and the table row alone go through per-level stores. Item and skill
 * bonuses change during play, so they are applied afterwards to the caller's record. A price-only
 * request returns before any strength is worked out.
 */
#include "progression/stats/parame_hero_my_mana.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "progression/items/kakera_parame_mane.h"
#include "progression/stats/parame_mane.h"

namespace {

constexpr auto g = ParameHeroMyMana::g;
using Strength = ParameHeroMyMana::Strength;

/// One of the tiers from level 1,000 up, whose slope is `scale` x level^`power`.
struct Tier {
    // Both the level to pass and the step: at each further multiple of it the slope counts once
    // more.
    double n;
    double scale;
    int power;
    double pp;
};

// Keep the tiers in rising order of `n`, here and for the soldiers: `forEachTier` stops at the
// first one not passed.
constexpr std::array<Tier, 9> kHeroTiers{{
    {1e3, 1e-7, 3, 1e2},
    {2e3, 1e-6, 3, 1e3},
    {1e4, 0.01, 4, 1e4},
    {2e4, 0.01, 3, 1e3},
    {5e4, 0.01, 4, 1e4},
    {1e5, 0.01, 4, 1e6},
    {2e5, 0.01, 3, 1e4},
    {5e5, 0.01, 4, 1e6},
    {1e6, 0.01, 4, 1e8},
}};

constexpr std::array<Tier, 9> kSoldierTiers{{
    {1e3, 1e-4, 4, 1e4},
    {2e3, 1e-3, 4, 1e5},
    {1e4, 0.01, 4, 1e6},
    {2e4, 0.01, 3, 1e5},
    {5e4, 0.01, 4, 1e6},
    {1e5, 0.01, 4, 1e8},
    {2e5, 0.01, 3, 1e6},
    {5e5, 0.01, 4, 1e8},
    {1e6, 0.01, 4, 1e10},
}};

/// A range of levels over which the price factor moves in a straight line.
struct Band {
    double first, last;
    double atFirst, atLast;

    // In the hero's band from 9 to 19, level 14 lies halfway and gives 1.525. A band needs `last`
    // above `first`, or this divides by zero.
    [[nodiscard]] double at(double lv) const { return atFirst + (lv - first) / (last - first) * (atLast - atFirst); }
};

// The dear bands at 99 and 499 stand just before the levels at which a unit leaps in strength.
constexpr std::array<Band, 8> kHeroBands{{
    {1, 8, 1, 1.2},
    {9, 19, 1.3, 1.75},
    {20, 98, 1.77, 3},
    {99, 105, 5, 2.6},
    {106, 498, 2.62, 3.6},
    {499, 505, 7, 4.5},
    {506, 998, 4.5, 7.5},
    {999, 1998, 8, 11.5},
}};
constexpr double kHeroBandRise = 3.3;

constexpr std::array<Band, 10> kSoldierBands{{
    {1, 4, 0.9, 1.05},
    {5, 8, 1.1, 1.2},
    {9, 19, 1.3, 1.7},
    {20, 48, 1.71, 2.1},
    {49, 98, 2.12, 2.5},
    {99, 105, 4, 2.82},
    {106, 139, 2.8, 2.5},
    {140, 598, 2.5, 3},
    {599, 998, 3.02, 4.2},
    {999, 1998, 3.6, 5},
}};
constexpr double kSoldierBandRise = 1.2;

constexpr int kVeteranLevel = 1000;
constexpr int kEliteLevel = 10000;

/// The last band repeats every thousand levels, `rise` higher each time.
double bandFactor(std::span<const Band> bands, double rise, int lv) {
    if (lv < 1) return 1;
    // The first band that ends at or after the level wins, so the bands must be sorted and leave
    // no level out.
    for (const Band& band : bands) {
        if (lv <= band.last) return band.at(lv);
    }
    // For the hero at level 2,500 `k` is 1: the band then runs from 1,999 to 2,998 and from 11.3
    // to 14.8, which gives about 13.06.
    const double k = std::max(lv / 1000 - 1, 0);
    const Band& top = bands.back();
    return Band{top.first + 1000 * k, top.last + 1000 * k, top.atFirst + rise * k, top.atLast + rise * k}.at(lv);
}

/// Hands `multiply` the factor of every tier that `x` has passed; the others are 1.
void forEachTier(std::span<const Tier> tiers, double x, double level, auto multiply) {
    const double cube = level * level * level;
    for (const Tier& tier : tiers) {
        if (x <= tier.n) break;
        // A power other than 3 counts as 4. The slope is taken at the unit's own level, so it also
        // grows within a tier.
        multiply(1 + g(x, tier.n, tier.scale * (tier.power == 3 ? cube : cube * level), tier.pp));
    }
}

void forEachHeroTier(double lv, auto multiply) {
    const double a = lv + 1;
    // The leap at level 100: at 99 `a` is 100 and the factor is 1, while at 100 the slope is 3 and
    // the jump 0.5, which makes 4.5.
    multiply(1 + g(a, 100, (1.5 + 0.007 * lv) + 10 * std::trunc(lv / 10) * 0.008, 0.5));
    multiply(1 + g(a, 500, 1.75 + 0.002 * lv, 0));
    forEachTier(kHeroTiers, a, lv, multiply);
}

/// `base` x `growth`. Millions of levels take a growth factor past the range of a double, where it saturates.
BigDoubleVKR grown(double base, double growth) {
    constexpr double kSafeFactor = 1e290;
    if (growth < kSafeFactor) return BigDoubleVKR(base).kakeru(growth);
    // `std::min` turns an infinite growth into the largest double, so the big number starts from a
    // finite value.
    return BigDoubleVKR(base).kakeru(BigDoubleVKR(std::min(growth, std::numeric_limits<double>::max())));
}

/// What a level is worth in coins before the band factor.
BigDoubleVKR priceBase(BigDoubleVKR hp, BigDoubleVKR atk) {
    // HP 100 and attack 200 are worth 155. Both come by value because `kakeru` changes the number
    // it is called on.
    return hp.kakeru(0.45).plu(atk.kakeru(0.55));
}

/// The terms that the hero's HP and attack share at one level.
struct HeroTerms {
    // At level 10 `sum` is 10 + 24.75 + 0.4 = 35.15: the level, 0.45 times the sum of the levels
    // up to it, and the first step past ten.
    explicit HeroTerms(double lv)
        : sum(lv + 0.45 * lv * (lv + 1) * 0.5 + g(lv + 1, 10, 0.4, 0) + g(lv + 1, 50, 0.4, 0)),
          m(1 + 0.5 * std::trunc(lv / 1000)),
          hpBase(3 + 0.0276 * lv + m),
          atkBase(1 + 0.0252 * lv) {}

    double sum;
    // Must stay declared before `hpBase`, which is initialised from it, since members are
    // initialised in the order of their declaration.
    double m;
    double hpBase;
    double atkBase;
};

/// Factors are gathered in a double while they fit, since each big-number step costs a logarithm.
BigDoubleVKR heroTierProduct(double lv) {
    constexpr double kRoomForAnotherFactor = 1e200;
    BigDoubleVKR product(1);
    double gathered = 1;
    forEachHeroTier(lv, [&](double factor) {
        // Tested before multiplying: a product of up to 1e200 still takes one more factor, which
        // must stay below about 1e108.
        if (gathered > kRoomForAnotherFactor) product.kakeru(std::exchange(gathered, 1));
        gathered *= factor;
    });
    return product.kakeru(gathered);
}

Strength heroStrength(double lv) {
    const HeroTerms terms(lv);
    const BigDoubleVKR tiers = heroTierProduct(lv);
    Strength strength;
    // At level 1 `sum` is 1.45 and the tiers are 1, so HP comes to about 4.71 and attack to about
    // 1.69. The 1 is added before the multiplication by the base, the flat part after it.
    strength.hp.set(terms.hpBase).kakeru(terms.m).kakeru(tiers.getKakeru(terms.sum * 0.46).plu(1)).plu(2 * lv - 4);
    strength.atk.set(terms.atkBase).kakeru(terms.m).kakeru(tiers.getKakeru(terms.sum * 0.45).plu(1)).plu(2 * lv - 2);
    return strength;
}

BigDoubleVKR heroPriceBase(double nextLv) {
    const HeroTerms terms(nextLv);
    double tiers = 1;
    // The same formula as `heroStrength`, with the tiers in a plain double that may overflow;
    // `grown` then caps the growth. A change to one formula belongs in the other too.
    forEachHeroTier(nextLv, [&](double factor) { tiers *= factor; });
    return priceBase(grown(terms.hpBase, terms.m * (1 + 0.46 * terms.sum * tiers)).plu(2 * nextLv - 4),
                     grown(terms.atkBase, terms.m * (1 + 0.45 * terms.sum * tiers)).plu(2 * nextLv - 2));
}

/// A point of speed every ten levels, of which each threshold passed lets only half count.
float heroSpeed(int lv) {
    const int points = lv / 10;
    float speed = static_cast<float>(points + 100);
    // Levels 200 to 209 give 120, which this maps onto itself, so the speed does not drop here.
    // Level 1,000 starts at 200, comes to 160 here and to 150 after the first threshold.
    if (lv > 209) speed = 0.5f * speed + 60;
    for (const float threshold : {140.f, 160.f, 180.f, 200.f, 210.f, 220.f}) {
        if (speed > threshold) speed = 0.5f * speed + 0.5f * threshold;
    }
    return std::min(speed, 225.f);
}

/// A soldier's strength `b` levels above the first, without the flat start values.
Strength soldierStrength(const DataMy::Param& param, double b) {
    // `b` is the level minus 1, so `x` is the level plus 1, like the hero's `a`: the first tier
    // counts from level 1,000.
    const double x = b + 2;
    double growth = b + 0.025 * (b + 1) * b * 0.5 + g(x, 10, 0.5, 0.2) + g(x, 50, 0.45, 0);
    growth *= 1 + g(x, 100, 5 + 0.0075 * b, 0.5);
    growth *= 1 + g(x, 500, 5 + 0.001 * b, 0);
    forEachTier(kSoldierTiers, x, b, [&](double factor) { growth *= factor; });

    const double m = std::trunc(b / 1000) + 1;
    // At the first level `b` and `growth` are 0 and `m` is 1, so HP is `param.Hp` + 4.
    // `GetMyLVStat` adds the flat 16.
    return {grown(4 * m + (m * param.Hp + 0.0082 * b), 1 + 0.388 * growth).plu(2 * b),
            grown(4 * m + (m * param.Atk + 0.006 * b), 1 + 0.365 * growth).plu(2 * b)};
}

/// Grows towards 20 with the level.
float soldierLevelBonus(int lv) {
    const auto level = static_cast<float>(lv);
    // The 0.05 makes the first point arrive at level 10, where the quotient is about 0.952, and
    // lets the bonus reach 20 at very high levels.
    return std::floor(level / (10 + 0.05f * level) + 0.05f);
}

float soldierSpeed(const DataMy::Param& param, float levelBonus) {
    // Halves what lies above 180 without a jump: 180 stays 180 and 200 becomes 190.
    const auto damped = [](float speed) { return speed >= 180 ? 90 + 0.5f * speed : speed; };
    const float speed = damped(levelBonus + param.Speed);
    const float cap = param.Speed + 55;
    return speed > cap ? damped(cap) : speed;
}

float soldierInterval(const DataMy::Param& param, float levelBonus) {
    // With an `AddTime` of 4 and a bonus of 20 the first term is 2 seconds, and the lower limit of
    // 3.5 wins.
    return std::max(param.AddTime - 0.1f * levelBonus, 0.5f + 0.75f * param.AddTime);
}

}  // namespace

ParameHeroMyMana::ParameHeroMyMana(ParameMane& parameMana, KakeraParameMane& kakeraParaMana)
    : parameMana_(parameMana), kakeraParaMana_(kakeraParaMana) {}

// Sums the levels gained beyond each multiple of `n`, times `p`, plus `pp` for each multiple
// passed. For level 25, `n` 10 and `p` 0.4 that is 0.4 x (15 + 5) = 8. At exactly 20 the second
// multiple does not yet add its `pp`.
double ParameHeroMyMana::g(double lv1, double n, double p, double pp) {
    if (lv1 <= n) return 0;
    const double k = std::trunc(lv1 / n);
    return (lv1 - (k + 1) * 0.5 * n) * k * p + std::trunc((lv1 - 1) / n) * pp;
}

void ParameHeroMyMana::GetHeroLVStat(dataMyPrame& stat, int lv, bool coinOnly) {
    stat.lv = lv;
    stat.coinDataOnly = coinOnly;
    // What this function computes must depend on the level alone. The discount varies with the
    // items, so it is applied below, to the record.
    stat.coinNextCost = heroPrices.at(lv, [lv] {
        return BigDoubleVKR(bandFactor(kHeroBands, kHeroBandRise, lv)).kakeru(heroPriceBase(lv + 1.0)).mainasu(4);
    });
    stat.coinNextCost.kakeru(1 - percent(ItemId::HeroDiscount)).floor();
    if (coinOnly) return;

    const Strength strength = heroStrengths.at(lv, [lv] { return heroStrength(lv); });
    stat.hp = strength.hp;
    stat.atk = strength.atk;
    stat.speed = heroSpeed(lv) * (1 + percent(ItemId::MoveSpeed));
    stat.hp.kakeru(hpMultiplier());
    // The order decides what is multiplied: the sword's flat attack is, the fame share of
    // `allSolderATK` is not. That total is read as it stands, so it has to be current before this
    // call.
    const float fameShare = parameMana_.getSkillParame(ContentId::Fame).i1 * 0.01f;
    stat.atk.plu(kakeraParaMana_.getPara(ItemId::FireSword))
        .kakeru(attackMultiplier())
        .plu(allSolderATK.getKakeru(fameShare));
}

void ParameHeroMyMana::GetMyLVStat(const DataMy::Param& param, dataMyPrame& stat, int lv, bool coinOnly) {
    SoldierLevels& levels = levelsOf(param);
    stat.lv = lv;
    stat.coinDataOnly = coinOnly;
    stat.coinNextCost = levels.listPrices.at(lv, [&] { return listPrice(param, lv); });
    stat.coinNextCost.kakeru(1 - percent(ItemId::SoldierDiscount)).floor();
    if (coinOnly) return;

    // A kind that is not bought yet shows what its first level would bring.
    const int shownLv = std::max(lv, 1);
    // The store counts from 0, so level 1 is entry 0 and matches the `b` of `soldierStrength`.
    const Strength current = levels.strengths.at(shownLv - 1, [&] { return soldierStrength(param, shownLv - 1); });
    stat.hp.set(current.hp).plu(16);
    stat.atk.set(current.atk).plu(11);
    applySoldierBonuses(param, stat, shownLv);
}

ParameHeroMyMana::SoldierLevels& ParameHeroMyMana::levelsOf(const DataMy::Param& param) {
    // Compares just the columns that the stored strengths and prices are computed from. If one of
    // those formulas starts to read another column, it must be compared here too, or old values
    // survive a changed row.
    const auto sameRow = [&](const DataMy::Param& row) {
        return row.Hp == param.Hp && row.Atk == param.Atk && row.CoinP1 == param.CoinP1 && row.CoinP2 == param.CoinP2;
    };
    // The table has kept the kinds in the order of their ids.
    if (param.ID >= std::ssize(soldierLevels)) soldierLevels.resize(param.ID + 1);
    SoldierLevels& levels = soldierLevels.at(param.ID);
    if (!sameRow(levels.of)) levels = {.of = param};
    return levels;
}

BigDoubleVKR ParameHeroMyMana::listPrice(const DataMy::Param& param, int lv) {
    // `soldierStrength` counts from the first level, so passing `lv` prices the level after it.
    // Levels 0 and 1 use the same strength and differ in the band factor.
    const Strength next = soldierStrength(param, std::max(lv, 1));
    return BigDoubleVKR(param.CoinP1)
        .kakeru(bandFactor(kSoldierBands, kSoldierBandRise, lv))
        .kakeru(priceBase(next.hp, next.atk))
        .plu(param.CoinP2);
}

void ParameHeroMyMana::applySoldierBonuses(const DataMy::Param& param, dataMyPrame& stat, int lv) const {
    const float levelBonus = soldierLevelBonus(lv);
    const float training = 0.01f * parameMana_.getSkillParame(ContentId::Training).i1;
    // The move-speed item adds points here, whereas for the hero it is a percentage.
    stat.speed = soldierSpeed(param, levelBonus) + kakeraParaMana_.getPara(ItemId::MoveSpeed);
    // The reductions multiply: 4 seconds with 20% training and 10% from the item become 2.88. The
    // result does not go below half a second.
    stat.addTime =
        std::max(soldierInterval(param, levelBonus) * (1 - training) * (1 - percent(ItemId::SpawnSpeed)), 0.5f);

    const auto from = [&](int firstLv, int itemID) { return lv >= firstLv ? 1 + percent(itemID) : 1; };
    const float hpFactor = hpMultiplier() * from(kVeteranLevel, ItemId::VeteranHp) * from(kEliteLevel, ItemId::EliteHp);
    const float atkFactor =
        attackMultiplier() * from(kVeteranLevel, ItemId::VeteranAttack) * from(kEliteLevel, ItemId::EliteAttack);
    const float flatAttack = kakeraParaMana_.getPara(ItemId::FireSword);

    // The factors must be recorded before the lines below multiply them into the stats, or the
    // details window would count them twice.
    if (SoldierParam2* factors = stat.soldierParam2) {
        factors->kHP1 = stat.hp.getSaveArray();
        factors->kHP2 = hpFactor;
        factors->kATK1 = stat.atk.getSaveArray();
        factors->kATK2 = flatAttack;
        factors->kATK3 = atkFactor;
    }
    stat.hp.kakeru(hpFactor);
    stat.atk.plu(flatAttack).kakeru(atkFactor);
}

float ParameHeroMyMana::percent(int itemID) const {
    return 0.01f * kakeraParaMana_.getPara(itemID);
}

float ParameHeroMyMana::hpMultiplier() const {
    const float powerUp = 1 + 0.01f * parameMana_.getSkillParame(ContentId::PowerUp).i1;
    // The three HP items add up among themselves, then multiply with the power-up and the crystal
    // item: 20% power-up, 15% from items and 10% from crystals give 1.2 x 1.15 x 1.1 = 1.518.
    const float items = 1 + percent(ItemId::Hp) + percent(ItemId::HpTier2) + percent(ItemId::HpTier3);
    return powerUp * items * (1 + 0.01f * kakeraParaMana_.getPara48_49_50_tubo(ItemId::CrystalHp));
}

float ParameHeroMyMana::attackMultiplier() const {
    const float powerUp = 1 + 0.01f * parameMana_.getSkillParame(ContentId::PowerUp).i2;
    // The sword's percentage joins the sum of the attack items; its flat attack is added by the
    // callers before they apply this multiplier.
    const float items = 0.01f * kakeraParaMana_.getPara2(ItemId::FireSword) +
                        (1 + percent(ItemId::Attack) + percent(ItemId::AttackTier2) + percent(ItemId::AttackTier3));
    return powerUp * items * (1 + 0.01f * kakeraParaMana_.getPara48_49_50_tubo(ItemId::CrystalAttack));
}
