/*
 * Computes, from an upgrade's id and saved level, its effects at that level and the terms for
 * buying the next one. The small curve functions cover effects whose growth slows with the level;
 * the other formulas stand in the switch. Nothing is stored, so equal arguments give equal terms.
 */
#include "progression/stats/upgrade_terms.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSealPriceInEnemies = 12;

/// In percent, cut to two decimals.
float berserkerChance(float lv, float boost) {
    // The three slopes meet without a jump: level 5 gives 4, level 6 gives 4.2, level 15 gives 6
    // and level 16 gives 6.1. Changing one slope means moving the start of the next.
    const float rate = lv < 6 ? 1.5f + 0.5f * lv : lv < 16 ? 4 + 0.2f * (lv - 5) : 6 + 0.1f * (lv - 15);
    return std::trunc(rate * boost * 100) * 0.01f;
}

// Each piece starts from the end of the one before: level 3 gives 6, level 7 gives 10, level 27
// gives 20 and level 28 gives 20.2.
float trainingPercent(float lv) {
    if (lv < 4) return 2 * lv;
    if (lv < 8) return (lv - 3) + 6;
    if (lv < 28) return (lv - 7) * 0.5f + 10;
    return (lv - 27) * 0.2f + 20;
}

float warpChance(float lv) {
    // Level 0 would give 37 here, so the caller has to blank it with onceBought.
    return lv < 11 ? 40 + 3 * (lv - 1) : 70 + 2 * (lv - 11);
}

}  // namespace

UpgradeTerms UpgradeTerms::at(int contentID, int lv, const UpgradeBoosts& boosts) {
    // Effects are single precision, prices double.
    const auto l = static_cast<float>(lv);
    const double d = lv;
    // Most curves count from level 1 and would show an effect before the first purchase; Doping at
    // level 0 would come to 40 instead of 0.
    const auto onceBought = [&](float value) { return lv == 0 ? 0 : value; };
    // The unlock condition holds back the first purchase only; from level 1 on it is 0, which
    // means none.
    const auto untilBought = [&](int threshold) { return lv == 0 ? threshold : 0; };
    // The exponent is lv + 1, so at level 0 the price is built on the plain base.
    const auto compounded = [&](double base) { return std::pow(base, d + 1); };

    switch (contentID) {
        case ContentId::Summon:
            // Level 0 costs 8 * 500 - 3000 = 1000, and level 1 costs 8.51 squared * 500 - 7000,
            // about 29210.
            return {.i1 = 2 * l + 5,
                    .price = compounded(8 + 0.5 * d + 0.01 * (d * d)) * 500 - 4000 * d * d - 3000,
                    .maxlv = 101};
        case ContentId::Seal: {
            // One floor serves as both price reference and unlock condition. Level 0 gives max(16,
            // 20) = 20, level 1 gives 26.
            const int floor = std::max(10 * lv + 16, 20);
            return {.i1 = 10 * l, .price = kSealPriceInEnemies, .priceFloor = floor, .unlockAt = floor, .maxlv = 6};
        }
        case ContentId::Berserker:
            return {.i1 = onceBought(berserkerChance(l, boosts.item0BerserkerKakuritu)),
                    .price = compounded(28) * 100 + 7200 + 490000,
                    .unlockAt = untilBought(50),
                    .maxlv = 31};
        case ContentId::Training:
            return {.i1 = trainingPercent(l), .price = compounded(30) * 2000 - 10000, .maxlv = 53};
        case ContentId::PowerUp:
            return {.i1 = 10 * l, .i2 = 10 * l, .price = compounded(24) * 1000 + 56000, .maxlv = 201};
        case ContentId::Doping:
            return {.i1 = onceBought((50 + 10 * (l - 1)) * boosts.item8Skill1),
                    .i2 = onceBought(std::min((30 + 3 * (l - 1)) * boosts.item8Skill1, 60.f)),
                    .price = compounded(d + 5 + 0.5 * ((d - 1) * d)) * 2000 + 10000,
                    .unlockAt = untilBought(30),
                    .maxlv = 21};
        case ContentId::GoldRain:
            return {.i1 = onceBought((100 + 10 * (l - 1)) * boosts.item9Skill2),
                    .price = compounded(d + 6) * 150000 + 100000,
                    .unlockAt = untilBought(70),
                    .maxlv = 121};
        case ContentId::Warp:
            return {.i1 = onceBought(warpChance(l)),
                    .price = compounded(d + 12) * 5e7,
                    .unlockAt = untilBought(100),
                    .maxlv = 17};
        case ContentId::UltimateSummon:
            return {.i1 = onceBought(50 + 5 * (l - 1)),
                    .i2 = onceBought((l - 1) + 10),
                    .price = compounded(d + 8 + 0.3 * (d * d)) * 5e10,
                    .unlockAt = untilBought(400),
                    .maxlv = 81};
        case ContentId::Fame: return {.i1 = onceBought(l + 1), .price = compounded(75) * 20000, .maxlv = 151};
        case ContentId::AnotherWorld: return {.i1 = 0, .i2 = 0, .price = 1e13, .unlockAt = untilBought(500)};
        case ContentId::AutoSeal:
            return {.i1 = onceBought(17 - l),
                    .i2 = onceBought((l + 1) * l + 16),
                    .price = kSealPriceInEnemies,
                    .priceFloor = lv * (lv * (lv / 2 + 20) + 12) + 58,
                    .unlockAt = untilBought(70),
                    .maxlv = 9};
        default: return {};
    }
}
