#pragma once

#include <array>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

/// Holds the pictures of every kind of unit.
class HeroGraMane : public platform::Component {
public:
    /// Three frames each of walking, climbing and being hit; then the dead figure and the icon.
    using SpriteSet = std::array<const platform::Sprite*, 11>;
    static constexpr int kIcon = 10;

    // Set by the scene.
    std::vector<SpriteSet> soldier;
    SpriteSet hero{};   ///< Also the berserker's.
    SpriteSet hero2{};  ///< The mini hero's.
    SpriteSet hero3{};  ///< The demon's.

    [[nodiscard]] const SpriteSet& getSoldier(int myid) const { return soldier.at(myid); }
    [[nodiscard]] const platform::Sprite& getSoldier(int myid, int num) const { return *getSoldier(myid).at(num); }
};
