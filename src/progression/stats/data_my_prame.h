#pragma once

#include <string>

#include "foundation/numbers/big_double_vkr.h"

/// The factors behind a soldier kind's HP and attack, for its details window.
struct SoldierParam2 {
    std::string name;
    BigDoubleVKR::SaveArray kHP1{};  ///< HP before its multipliers.
    float kHP2 = 1;
    float kHP3 = 1;
    BigDoubleVKR::SaveArray kATK1{};  ///< Attack before the flat addition `kATK2` and the multipliers.
    float kATK2 = 0;
    float kATK3 = 1;
    float kATK4 = 1;
};

/// The stats of the hero or of a soldier kind at one level.
struct dataMyPrame {
    static constexpr int kHeroID = -1;
    static constexpr int kNotComputed = -1;

    int id = kHeroID;
    bool mainData = false;                   ///< The current level, not a preview of the next.
    SoldierParam2* soldierParam2 = nullptr;  ///< Only on a soldier kind's current record.

    int lv = kNotComputed;
    BigDoubleVKR hp;
    BigDoubleVKR atk;
    float speed = 0;
    float addTime = 0;          ///< Seconds between two spawns; 0 for the hero.
    bool coinDataOnly = false;  ///< Only the price is of this level: the rest waits for the last of a run of purchases.
    BigDoubleVKR coinNextCost;
};
