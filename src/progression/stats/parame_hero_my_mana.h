#pragma once

#include <vector>

#include "foundation/numbers/big_double_vkr.h"
#include "progression/tables/data_my.h"

class KakeraParameMane;
class ParameMane;
struct dataMyPrame;

/// The formulas that turn a level into the stats and the price of the hero or a soldier kind.
class ParameHeroMyMana {
public:
    ParameHeroMyMana(ParameMane& parameMana, KakeraParameMane& kakeraParaMana);

    /// With `coinOnly` only the price is complete, which is all that a run of purchases needs.
    void GetHeroLVStat(dataMyPrame& stat, int lv, bool coinOnly);
    void GetMyLVStat(const DataMy::Param& param, dataMyPrame& stat, int lv, bool coinOnly);

    /// What level `lv` + 1 of a soldier kind costs before the discount, not yet rounded.
    [[nodiscard]] static BigDoubleVKR listPrice(const DataMy::Param& param, int lv);

    /// The tier term: 0 up to `n`, then a ramp of slope `p` and a step of `pp` more at every multiple of `n`.
    [[nodiscard]] static double g(double lv1, double n, double p, double pp);

    [[nodiscard]] const BigDoubleVKR& GetAllSoderATK() const { return allSolderATK; }

    /// A level's HP and attack before the items and the skills.
    struct Strength {
        BigDoubleVKR hp;
        BigDoubleVKR atk;
    };

    /// The attack of all owned soldier kinds together, of which fame gives the hero a share.
    BigDoubleVKR allSolderATK;

private:
    /// What a level comes to before the items and the skills, which the level alone decides. Every new dungeon buys
    /// the same levels again, so each is worked out once and kept, for the first `kLevels` levels.
    template <class Value, int kLevels>
    class ByLevel {
    public:
        Value at(int lv, auto workOut) {
            if (lv < 0 || lv >= kLevels) return workOut();
            if (lv >= std::ssize(values)) {
                values.resize(lv + 1);
                known.resize(lv + 1);
            }
            if (!known[lv]) {
                values[lv] = workOut();
                known[lv] = true;
            }
            return values[lv];
        }

    private:
        std::vector<Value> values;
        std::vector<bool> known;
    };

    /// A late run buys the hero a million levels one at a time, which is 16 MB of prices, but only the last of each
    /// purchase and the one after it in full; a soldier kind some ten thousand.
    static constexpr int kHeroPricesKept = 1 << 20;
    static constexpr int kLevelsKept = 1 << 16;

    /// A soldier kind's, for the row of the table that they were worked out from.
    struct SoldierLevels {
        DataMy::Param of;
        ByLevel<BigDoubleVKR, kLevelsKept> listPrices;
        ByLevel<Strength, kLevelsKept> strengths;  ///< By levels above the first.
    };
    SoldierLevels& levelsOf(const DataMy::Param& param);

    ByLevel<BigDoubleVKR, kHeroPricesKept> heroPrices;  ///< Before the discount, not yet rounded.
    ByLevel<Strength, kLevelsKept> heroStrengths;
    std::vector<SoldierLevels> soldierLevels;

    [[nodiscard]] float percent(int itemID) const;
    [[nodiscard]] float hpMultiplier() const;
    [[nodiscard]] float attackMultiplier() const;
    void applySoldierBonuses(const DataMy::Param& param, dataMyPrame& stat, int lv) const;

    ParameMane& parameMana_;
    KakeraParameMane& kakeraParaMana_;
};
