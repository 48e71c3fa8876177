#pragma once

#include <string>

#include "foundation/numbers/big_double_vkr.h"

/// What the hero list sells: the hero's level and twelve upgrades. The numbers index the saved levels.
struct ContentId {
    enum Id : int {
        Hero,
        Summon,
        Seal,
        Berserker,
        Training,
        PowerUp,
        Doping,
        GoldRain,
        Warp,
        UltimateSummon,
        Fame,
        AnotherWorld,
        AutoSeal,
    };
};

/// One content of the hero list at one level.
struct SkillParame {
    static constexpr float kNoValue = -1;

    /// Stores the numbers, the price rounded down.
    SkillParame& setPrame(int contentID, int lv, float i1, float i2, const BigDoubleVKR& coin, int zyoukeni1,
                          int maxlv);

    /// Not revealed to the player yet.
    [[nodiscard]] bool isHidden() const { return setumei.empty(); }
    [[nodiscard]] bool isAtMax() const { return maxlv > 0 && lv >= maxlv - 1; }

    int contentID = 0;
    int lv = 0;
    int maxlv = 0;  ///< One above the last level on sale; 0 for none.
    float i1 = kNoValue;
    float i2 = kNoValue;
    int zyoukeni1 = 0;  ///< The floor or hero level that unlocks the next level; 0 for none.
    BigDoubleVKR coinNextCost;

    int backColor = 0;  ///< 2 for the skill-like contents.
    std::string name;
    std::string setumei;  ///< Description; empty while the content is hidden.
    std::string prmae;    ///< The effect values in words.
    std::string zyouken;  ///< The unlock condition in words.
};
