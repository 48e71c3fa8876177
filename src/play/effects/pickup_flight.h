#pragma once

#include <optional>

#include "platform/math.h"

namespace platform {
class Camera;
}

/// The path of a coin or an item: it pops up in the world, then flies off to the top left of the view.
struct PickupFlight {
    static constexpr float kPopSeconds = 0.7f;

    platform::Vec2 tempPos{0};  ///< Where the pop begins.
    float dx = 0;               ///< The pop's drift, in units a second.
    float dybai = 1;            ///< Scales the pop's height and the flight's dip.
    float time_ = 0;            ///< Negative to be late.
    /// Where the pop ended, from the middle of the view's lower edge.
    std::optional<platform::Vec2> tempPos2 = std::nullopt;

    /// Where pickups fly to, from the middle of the view's lower edge: the left edge, a little above the view.
    [[nodiscard]] static platform::Vec2 target(const platform::Camera& camera);

    /// The place that follows `position` after `seconds`, or none on arrival. `base` is the middle of the view's lower
    /// edge, and the target `lt` counts from there.
    [[nodiscard]] std::optional<platform::Vec2> advance(float seconds, platform::Vec2 position, platform::Vec2 base,
                                                        platform::Vec2 lt);
};
