/*
 * Scales a level record into a unit's starting strength. A mini hero has a fixed 1 hit point, and
 * a demon's second terms ignore power: at power 1 it gets 18 + 14 = 32 times the hit points.
 */
#include "play/units/unit_kind.h"

#include "progression/stats/data_my_prame.h"

UnitStrength UnitStrength::of(int kind, const dataMyPrame& level, double power) {
    const BigDoubleVKR& hp = level.hp;
    const BigDoubleVKR& atk = level.atk;
    switch (kind) {
        case UnitKind::MiniHero: return {BigDoubleVKR(1), atk.getKakeru(6).plu(1000)};
        case UnitKind::Berserker: return {hp.getKakeru(3 * power), atk.getKakeru(5 * power)};
        case UnitKind::Demon:
            return {hp.getKakeru(18 * power).plu(hp.getKakeru(14)), atk.getKakeru(10 * power).plu(atk.getKakeru(5))};
        default: return {hp, atk};
    }
}
