#include "progression/items/drop_gates.h"

#include <initializer_list>

#include "progression/items/drop_odds.h"
#include "progression/items/item_func_extends.h"

namespace {

using enum ItemId::Id;

constexpr auto levelOf = ItemFuncExtends::getItemLV;
constexpr auto chance = DropOdds::chance;

/// A number that depends on the level: that of the first step whose bound lies above it, otherwise `beyond`.
struct Step {
    int below;
    int value;
};

// The steps must be listed by rising bound, since the first match ends the search. A level equal
// to a bound already belongs to the next step.
int stepped(int lv, std::initializer_list<Step> steps, int beyond) {
    for (const Step& step : steps) {
        if (lv < step.below) return step.value;
    }
    return beyond;
}

/// The rule of one item, applied to one drop. Every rule answers with the item that drops.
class Gate {
public:
    // Members are initialised in the order of their declaration, so `lv_` must stay declared ahead
    // of `level_`, which is computed from it.
    Gate(int item, const DropSite& site)
        : item_(item), lv_(levelOf(item)), level_(static_cast<float>(lv_)), site_(site) {}

    [[nodiscard]] int decide() const;

private:
    using Rungs = std::initializer_list<DropOdds::Rung>;

    [[nodiscard]] float height() const { return static_cast<float>(site_.height); }
    [[nodiscard]] bool reaches(float floor) const { return height() >= floor; }
    [[nodiscard]] bool rare() const { return site_.isFiftieth() && site_.lucky; }
    [[nodiscard]] bool veryRare() const { return site_.isHundredth() && site_.lucky; }

    [[nodiscard]] int keptIf(bool open, int otherwise = Attack) const { return open ? item_ : otherwise; }
    // Stops drawing at the first rung that hits, so where rungs give different items the earlier
    // one has precedence. In `thinned` the later one has.
    [[nodiscard]] int keptUnless(Rungs rungs) const { return DropOdds::firstHit(lv_, rungs).value_or(item_); }
    /// Thins out the high levels of `item`, which may already be a stand-in.
    [[nodiscard]] int thinned(int item, Rungs rungs) const { return DropOdds::lastHit(lv_, rungs).value_or(item); }

    [[nodiscard]] int climbSpeed() const;
    [[nodiscard]] int discount() const;
    [[nodiscard]] int dropChance() const;
    [[nodiscard]] bool passesDropChanceLadder() const;
    [[nodiscard]] int startingKinds() const;
    [[nodiscard]] int enemyWeakener() const;
    [[nodiscard]] int veteran() const;
    [[nodiscard]] int elite() const;
    [[nodiscard]] int tierInsteadOfBasic(int item) const;
    [[nodiscard]] int questChance() const;
    [[nodiscard]] int magicLamp() const;
    [[nodiscard]] int heroHand() const;
    [[nodiscard]] int veteranQuest() const;
    [[nodiscard]] int blueCrystal() const;
    [[nodiscard]] int prophecy() const;

    int item_;
    int lv_;
    float level_;  ///< The same, for thresholds.
    DropSite site_;
};

int Gate::decide() const {
    // Demon items are held back until the player owns a level of DemonChance.
    const bool hasDemon = levelOf(DemonChance) > 0;
    const auto onFiftiethFrom = [&](float floor) { return keptIf(site_.isFiftieth() && reaches(floor)); };
    const auto onHundredthFrom = [&](float floor) { return keptIf(site_.isHundredth() && reaches(floor)); };

    switch (item_) {
        // The chances multiply as the level passes more rungs: from level 27 on, all four must
        // miss, which leaves 0.5 * 0.6 * 0.3 * 0.4 = 3.6 % of the drops.
        case MoveSpeed: return thinned(item_, {{15, 0.5f, Hp}, {21, 0.4f, Hp}, {24, 0.7f, Hp}, {27, 0.6f, Hp}});
        // The first ten levels are free. Level 10 then needs a lucky fiftieth floor and a height
        // of 550.
        case SpawnSpeed: return keptIf(lv_ < 10 || (rare() && reaches(40 * level_ + 150)));
        case ClimbSpeed: return climbSpeed();
        case DopingTime:
        case GoldRainTime:
        case WarpTime:
        case UltimateSummonTime: return keptUnless({{210, 0.7f}});
        case HeroDiscount:
        case SoldierDiscount: return discount();
        case DropChance: return dropChance();
        case StartingKinds: return startingKinds();
        case EnemyHpDown:
        case EnemyAttackDown: return enemyWeakener();
        // The bound grows with the square of the level: it is negative up to level 2, then 20 at
        // level 3 and 300 at level 5.
        case HeroLimit: return keptIf(reaches(20 * level_ * (level_ - 1) - 100));
        case VeteranHp:
        case VeteranAttack: return tierInsteadOfBasic(veteran());
        case EliteHp:
        case EliteAttack: return tierInsteadOfBasic(elite());
        case QuestChance: return questChance();
        case MagicLamp: return magicLamp();
        case CrystalAttack: return lv_ == 0 ? keptIf(reaches(140)) : onFiftiethFrom(41 * level_ + 240);
        case CrystalHp: return onFiftiethFrom(45 * level_ + 230);
        case CrystalCoins: return onFiftiethFrom(49 * level_ + 210);
        case QuickRespawn:
            // The first level has its own bound of 160; the next needs 235. From level 26 on both
            // rungs apply, so 0.7 * 0.7 = 49 % of the drops remain.
            return thinned(keptIf(reaches(lv_ == 0 ? 160 : 35 * level_ + 200)), {{24, 0.3f}, {26, 0.3f}});
        case HeroHand: return heroHand();
        case VeteranQuest: return veteranQuest();
        case BlueCrystal: return blueCrystal();
        case Prophecy: return prophecy();
        case RunBoosts: return thinned(onHundredthFrom(180 * level_ + 1640), {{1, 0.334f}, {2, 0.667f}});
        case TwinSoldier: return thinned(onHundredthFrom(150 * level_ + 1150), {{5, 0.5f}, {10, 0.4f}, {20, 0.5f}});

        case DemonChance: return keptIf(reaches(39 * level_ + 250), Hp);
        case DemonGuard: return thinned(keptIf(hasDemon && reaches(190 * level_ + 290), Hp), {{3, 0.5f, Hp}});
        case BossWarp:
            return thinned(keptIf(hasDemon && reaches(220 + 2.4f * level_), Hp),
                           {{350, 0.3f}, {500, 0.4f}, {600, 0.5f}});
        case DemonWarp:
            return thinned(keptIf(hasDemon && levelOf(BossWarp) > 0 && reaches(320 + 4.6f * level_), Hp),
                           {{200, 0.4f}, {300, 0.5f}});
        case DemonSweep:
            // The demon items form a chain: this one needs level 11 of DemonWarp, which itself
            // needs BossWarp.
            return thinned(keptIf(hasDemon && levelOf(DemonWarp) >= 11 && reaches(500 + 12 * level_), Hp),
                           {{25, 0.4f}, {50, 0.3f}, {75, 0.4f}});
        case DemonSpeed:
            // The bound jumps where a step ends: level 69 needs 414 + 450 = 864, level 70 needs
            // 420 + 550 = 970.
            return keptIf(site_.height >= 6 * lv_ + stepped(lv_, {{70, 450}, {80, 550}, {90, 750}}, 950), Hp);
        case DemonMask: return thinned(onHundredthFrom(250 * level_ + 1000), {{5, 0.5f}});
        case DemonBlood:
            return thinned(onHundredthFrom(150 * level_ + 1400), {{5, 0.5f}, {10, 0.3f}, {15, 0.25f}, {20, 0.25f}});
        default: return item_;
    }
}

int Gate::climbSpeed() const {
    // Up to level 20 the floor does not matter and only the rungs hold the item back: half of the
    // drops remain from level 15 on, a quarter from level 18 on.
    return thinned(keptIf(lv_ < 21 || (rare() && reaches(300)), Hp), {{15, 0.5f, Hp}, {18, 0.5f, Hp}, {22, 0.5f, Hp}});
}

int Gate::discount() const {
    const int offset = stepped(lv_, {{3, 101}, {5, 201}, {10, 271}, {25, 361}, {35, 441}, {105, 521}}, 1721);
    float floor = 36 * level_ + static_cast<float>(offset);
    // Halved three times over, so that the last levels still lie inside the tower.
    for (const float knee : {1199.f, 1499.f, 1899.f}) {
        // Each pass halves only what exceeds its knee, and works on the result of the pass before,
        // so the knees must rise. Level 40 starts at 1440 + 521 = 1961, becomes 1580, then 1539.5,
        // and stays below the last knee.
        if (floor > knee) floor = 0.5f * knee + 0.5f * floor;
    }
    if (!veryRare() || !reaches(floor)) return Attack;
    // From level 105 on, both of the first two rungs must miss, which leaves 0.7 * 0.05 = 3.5 %.
    return keptUnless({{25, 0.3f}, {105, 0.95f}, {110, 0.95f}});
}

int Gate::dropChance() const {
    // Gives 250 and 300 for the first two levels, 420 at level 2, and leaps from 525 at level 5 to
    // 660 at level 6.
    const int floor = lv_ < 2 ? 250 + 50 * lv_ : 35 * lv_ + (lv_ > 5 ? 450 : 350);
    if (!rare() || site_.height < floor || !passesDropChanceLadder()) return Attack;
    // A height of 1000 or more skips this last thinning, but not the ladder above.
    return reaches(1000) ? item_ : keptUnless({{20, 0.3f}, {40, 0.3f}, {60, 0.3f}, {80, 0.3f}});
}

bool Gate::passesDropChanceLadder() const {
    struct Hurdle {
        int level;
        float chance;
        float chancePerFloor;
    };
    constexpr Hurdle kHurdles[] = {
        {20, 0.1f, 0.00006f}, {16, 0.2f, 0.00008f}, {12, 0.3f, 0.0001f}, {8, 0.5f, 0.0001f}, {5, 0.8f, 0.0001f}};

    if (lv_ > 90 && chance(0.8f)) return false;
    for (const Hurdle& hurdle : kHurdles) {
        // A level must clear each hurdle it has reached, not just the highest, so level 12 draws
        // three times. Height makes each draw easier: at 1000 the hurdle of level 5 passes with
        // 0.8 + 0.1 = 90 %.
        if (lv_ >= hurdle.level && !DropOdds::within(hurdle.chance + hurdle.chancePerFloor * height())) return false;
    }
    return true;
}

int Gate::startingKinds() const {
    // The additions below stack. Level 9 starts at 486 + 810 + 110 = 1406, gains 150, then 90 +
    // 40.5, and ends at 1686.5.
    float floor = 6 * level_ * level_ + 90 * level_ + 110;
    if (lv_ > 6) floor += 150;
    if (lv_ >= 9) floor += 90 + 0.5f * level_ * level_;
    return rare() && reaches(floor) ? keptUnless({{9, 0.5f}}) : Attack;
}

int Gate::enemyWeakener() const {
    // Level 2 needs 66 + 132 = 198 and level 3 already 99 + 232 = 331.
    const int floor = 33 * lv_ + stepped(lv_, {{3, 132}, {5, 232}, {10, 312}, {25, 402}, {35, 492}, {45, 572}}, 1472);
    if (!veryRare() || site_.height < floor) return Attack;
    return keptUnless({{25, 0.3f}, {45, 0.95f}, {48, 0.95f}});
}

int Gate::veteran() const {
    int item = Attack;
    if (rare() && reaches(lv_ == 0 ? 350 : 40 * level_ + 460)) {
        // Height lowers the chance of losing the item: at 1000 this is 0.05, so the first rung
        // falls from 30 % to 25 %.
        const float ease = 0.00005f * height();
        item = keptUnless({{2, 0.3f - ease},
                           {3, 0.4f - ease},
                           {5, 0.5f - ease},
                           {10, 0.5f - ease},
                           {20, 0.5f - ease},
                           {45, 0.5f - ease},
                           {70, 0.5f - 0.000025f * height()}});
    }
    // A second round of dice for the high levels, nearly lifted from height 1500 on. Below that,
    // level 72 passes all four with 0.8 to the fourth power, about 41 %.
    const float p = reaches(1500) ? 0.01f : 0.2f;
    return DropOdds::firstHit(lv_, {{48, p}, {58, p}, {68, p}, {72, p}}).value_or(item);
}

int Gate::elite() const {
    // Each elite item needs at least one level of the veteran item for the same value, HP or
    // attack.
    const bool hasVeteranItem = levelOf(item_ == EliteHp ? VeteranHp : VeteranAttack) > 0;
    int item = Attack;
    if (rare() && hasVeteranItem && reaches(lv_ == 0 ? 500 : 46 * level_ + 620)) {
        const float ease = 0.00005f * height();
        // Level 20 has two rungs: the first gives attack, and only when it misses can the second
        // give HP.
        item = keptUnless({{2, 0.4f - ease},
                           {3, 0.5f - ease},
                           {5, 0.7f - ease},
                           {10, 0.5f - ease},
                           {20, 0.5f - ease},
                           {20, 0.5f, Hp},
                           {25, 0.25f, Hp},
                           {28, 0.25f, Hp},
                           {50, 0.25f},
                           {55, 0.25f},
                           {60, 0.25f},
                           {65, 0.25f},
                           {70, 0.25f}});
    }
    const float p = reaches(2000) ? 0.01f : 0.1f;
    return DropOdds::firstHit(lv_, {{22, p}, {24, p}, {26, p}, {50, p}, {55, p}, {60, p}, {70, p}}).value_or(item);
}

int Gate::tierInsteadOfBasic(int item) const {
    if (!DropOdds::isBasic(item)) return item;
    if (site_.height > 1200) return chance(0.75f) ? AttackTier3 : HpTier3;
    if (site_.height > 600) return chance(0.75f) ? AttackTier2 : HpTier2;
    return item;
}

int Gate::questChance() const {
    // The first level is never held back here.
    if (lv_ == 0) return item_;
    const float floor = lv_ < 5 ? 36 * level_ + 180 : 44 * level_ + 200;
    return thinned(keptIf(reaches(floor)), {{10, 0.45f}, {12, 0.45f}, {14, 0.45f}});
}

int Gate::magicLamp() const {
    // Level 4 needs 16 + 100 = 116, level 5 needs 20 + 150 = 170.
    const int floor = 4 * lv_ + stepped(lv_, {{5, 100}, {10, 150}, {40, 220}, {60, 290}, {70, 360}}, 430);
    return keptIf(lv_ == 0 || site_.height >= floor);
}

int Gate::heroHand() const {
    if (!rare() || !reaches(5 * level_ + 760)) return Attack;
    return keptUnless({{2, 0.1f}, {3, 0.3f}, {10, 0.15f, Hp}, {50, 0.25f, Hp}, {80, 0.25f}});
}

int Gate::veteranQuest() const {
    const int questLevel = levelOf(QuestChance);
    int item = keptIf(questLevel >= 15);
    // At quest level 15 exactly, the item still gives way to HP in 70 % of the draws; from 16 on
    // it is no longer touched here.
    if (questLevel <= 15 && chance(0.7f)) item = Hp;

    const int lv = levelOf(item);
    const bool open = site_.isHundredth() && site_.height >= 850 + 80 * lv &&
                      !DropOdds::firstHit(lv, {{1, 0.4f}, {3, 0.6f}, {5, 0.4f}, {6, 0.9f}, {7, 0.4f}, {9, 0.9f}});
    // A basic item is drawn anew here, so a drop that was held back ends as attack three times in
    // four, whichever basic item it was before.
    return DropOdds::Hosei1OR2(open ? item : Attack);
}

int Gate::blueCrystal() const {
    const int item = thinned(item_, {{2, 0.3f}, {4, 0.7f}, {5, 0.9f}, {7, 0.9f}, {11, 0.9f}});
    // There is no minimum height, only the fiftieth floor. At level 11 all five rungs must miss as
    // well, which leaves about 0.02 %.
    return DropOdds::Hosei1OR2(site_.isFiftieth() ? item : Attack);
}

int Gate::prophecy() const {
    if (lv_ > 0) return keptIf(site_.isHundredth() && reaches(200 * level_ + 800));
    // For the first level, nine draws in ten ask for a fiftieth floor from 149 up; the tenth
    // accepts any floor from 225 up.
    return keptIf(chance(0.9f) ? site_.isFiftieth() && reaches(149) : reaches(225));
}

}  // namespace

int DropGates::admit(int itemID, const DropSite& site) {
    return Gate(itemID, site).decide();
}
