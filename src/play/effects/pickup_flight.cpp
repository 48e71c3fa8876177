/*
 * Moves a pickup through a pop in world space and then a quickening flight, measured from the
 * view's lower edge so that it follows a moving camera.
 */
#include "play/effects/pickup_flight.h"

#include <algorithm>

#include "platform/render/camera.h"

using platform::Vec2;

Vec2 PickupFlight::target(const platform::Camera& camera) {
    return camera.extent() * Vec2{-0.5f, 1.2f};
}

std::optional<Vec2> PickupFlight::advance(float seconds, Vec2 position, Vec2 base, Vec2 lt) {
    time_ += seconds;
    // With dybai 1 the pop peaks about 58 units up at 0.44 s and ends 20 up.
    if (time_ <= kPopSeconds) return tempPos + Vec2{dx * time_, dybai * (200 * time_ - 350 * time_ * time_ * time_)};

    if (!tempPos2) tempPos2 = position - base;
    const float flown = time_ - kPopSeconds;
    // Reaches 1, the target, about 0.64 s after the pop.
    const float way = 1.5f * flown * flown + 0.6f * flown;
    const float dip = 200 * dybai * std::max(2 * flown * (1 - 2 * flown), 0.0f);
    const Vec2 inView = (1 - way) * *tempPos2 + way * lt - Vec2{0, dip};
    if (inView.x < lt.x || inView.y > lt.y) return std::nullopt;
    return base + inView;
}
