#pragma once

#include <optional>

#include "progression/stats/skill_parame.h"

/// What items multiply three of the upgrades by.
struct UpgradeBoosts {
    float item0BerserkerKakuritu = 1;
    float item8Skill1 = 1;
    float item9Skill2 = 1;
};

/// The numbers of one upgrade at one level.
struct UpgradeTerms {
    /// For any content but the hero, whose price is that of his stat record.
    [[nodiscard]] static UpgradeTerms at(int contentID, int lv, const UpgradeBoosts& boosts);

    float i1 = SkillParame::kNoValue;
    float i2 = SkillParame::kNoValue;
    double price = 0;               ///< Of the next level: in coins, or in enemies of `priceFloor`.
    std::optional<int> priceFloor;  ///< The seals are priced by the reward of a floor.
    int unlockAt = 0;
    int maxlv = 0;
};
