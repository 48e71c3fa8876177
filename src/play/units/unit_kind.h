#pragma once

#include "foundation/numbers/big_double_vkr.h"

struct dataMyPrame;

/// The kinds of unit. Soldiers count up from 0 as the rows of their table do. The numbers are stored in saves.
struct UnitKind {
    enum Id : int { MiniHero = -9, Demon = -3, Berserker = -2, Hero = -1 };

    [[nodiscard]] static constexpr bool isSoldier(int kind) { return kind >= 0; }
    /// Only these count against the limit on heroes.
    [[nodiscard]] static constexpr bool isHero(int kind) { return kind == Hero || kind == Berserker; }
};

/// The hit points and attack with which a unit enters the field.
struct UnitStrength {
    BigDoubleVKR hp;
    BigDoubleVKR atk;

    /// `level` is the soldier kind's record, or else the hero's. `power` multiplies berserkers and demons only.
    [[nodiscard]] static UnitStrength of(int kind, const dataMyPrame& level, double power);
};
