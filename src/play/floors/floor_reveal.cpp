/*
 * Plays a fixed sequence of legs that takes a floor's height from 0 past full and back to 1,
 * finishing at most one leg per call.
 */
#include "play/floors/floor_reveal.h"

#include <algorithm>
#include <array>

namespace {

struct Leg {
    float from;
    float direction;
    float span;
    float rate;
};

// The jumps between the legs above 1.2 do not show, because the height is capped there.
constexpr std::array<Leg, 16> kSpring{{
    {0, +1, 0.2f, 1.3f},
    {0.2f, +1, 0.2f, 1.1f},
    {0.4f, +1, 0.2f, 0.95f},
    {0.6f, +1, 0.2f, 0.8f},
    {0.8f, +1, 0.1f, 0.7f},
    {0.9f, +1, 0.1f, 0.6f},
    {1, +1, 0.15f, 0.58f},
    {1.15f, +1, 0.15f, 0.5f},
    {1.4f, +1, 0.1f, 0.3f},
    {1.3f, -1, 0.15f, 0.5f},
    {1.15f, -1, 0.15f, 0.65f},
    {1, -1, 0.1f, 0.55f},
    {0.9f, -1, 0.05f, 0.4f},
    {0.85f, +1, 0.15f, 0.5f},
    {1, +1, 0.05f, 0.5f},
    {1.05f, -1, 0.05f, 0.4f},
}};

constexpr float kSpeed = 9.5f;
constexpr float kHurry = 1.5f;
constexpr std::size_t kFirstHurriedLeg = 4;
constexpr float kTallest = 1.2f;

}  // namespace

bool FloorReveal::advance(float seconds, bool hurried) {
    if (hurried) floorAnimeMode = std::max(floorAnimeMode, kFirstHurriedLeg);

    const Leg& leg = kSpring[floorAnimeMode];
    // Dividing by the span turns a speed in heights into a share of the leg.
    floorAnimeTime += seconds * kSpeed * (hurried ? kHurry : 1) * leg.rate / leg.span;
    scale_ = std::clamp(leg.from + leg.direction * leg.span * floorAnimeTime, 0.0f, kTallest);
    if (floorAnimeTime < 1) return false;

    // Time beyond a leg's end is dropped, so a floor takes at least 16 calls, or 12 if hurried
    // from the start.
    floorAnimeTime = 0;
    if (++floorAnimeMode < kSpring.size()) return false;
    floorAnimeMode = 0;
    scale_ = 1;
    return true;
}
