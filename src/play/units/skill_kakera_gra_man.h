#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

/// Holds the icons of the upgrades, the items and the shop's offers.
class SkillKakeraGraMan : public platform::Component {
public:
    // Set by the scene.
    std::vector<const platform::Sprite*> skill;  ///< By row of the hero list, not by content id.
    std::vector<const platform::Sprite*> item;   ///< By item id.
    std::vector<const platform::Sprite*> shop;   ///< By offer.
    std::vector<float> shopScale;                ///< By offer.
};
