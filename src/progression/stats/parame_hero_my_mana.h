#pragma once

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
    void GetHeroLVStat(dataMyPrame& stat, int lv, bool coinOnly) const;
    void GetMyLVStat(const DataMy::Param& param, dataMyPrame& stat, int lv, bool coinOnly) const;

    /// What level `lv` + 1 of a soldier kind costs before the discount, not yet rounded.
    [[nodiscard]] static BigDoubleVKR listPrice(const DataMy::Param& param, int lv);

    /// The tier term: 0 up to `n`, then a ramp of slope `p` and a step of `pp` more at every multiple of `n`.
    [[nodiscard]] static double g(double lv1, double n, double p, double pp);

    [[nodiscard]] const BigDoubleVKR& GetAllSoderATK() const { return allSolderATK; }

    /// The attack of all owned soldier kinds together, of which fame gives the hero a share.
    BigDoubleVKR allSolderATK;

private:
    [[nodiscard]] float percent(int itemID) const;
    [[nodiscard]] float hpMultiplier() const;
    [[nodiscard]] float attackMultiplier() const;
    void applySoldierBonuses(const DataMy::Param& param, dataMyPrame& stat, int lv) const;

    ParameMane& parameMana_;
    KakeraParameMane& kakeraParaMana_;
};
