#pragma once

#include <array>
#include <span>

#include "platform/scene/component.h"

namespace platform {
struct Sprite;
class SpriteRenderer;
}  // namespace platform

/// The number painted on a floor's wall.
class FloorNum : public platform::Component {
public:
    // Set by the scene.
    std::array<platform::SpriteRenderer*, 4> digits{};  ///< From the left.

    /// Once only: the digits that are not needed are removed.
    void show(int number, std::span<const platform::Sprite* const> numSp);
};
