/*
 * Alternates a bounce along a sine curve with a rest, and draws a random wait before each bounce
 * so that chests do not hop in step.
 */
#include "play/effects/drop_item_anim.h"

#include <cmath>

#include "foundation/util/transform_extension.h"
#include "platform/random.h"
#include "platform/time/clock.h"

using platform::Random;

namespace {

constexpr float kBounceSeconds = 0.5f;
constexpr float kRestSeconds = 0.7f;

float heightAt(float time) {
    const float wave = 0.52f * (std::sin(10 * time) + 1);
    const float sharpened = 0.5f * wave * wave * wave + 0.5f * wave;
    // The peak, about 7.6 units, comes near 0.16 s. Low values flatten to 0, so the chest is back
    // on the ground when the bounce ends at 0.5 s.
    return sharpened < 0.14f ? 0 : 7 * sharpened;
}

}  // namespace

void DropItemAnim::onStart() {
    time_ = -Random::range(1.0f, 6.0f);
}

void DropItemAnim::onFrame() {
    const float seconds = platform::Clock::frameTime();
    mode == Mode::Resting ? rest(seconds) : bounce(seconds);
}

void DropItemAnim::rest(float seconds) {
    time2 += seconds;
    if (time2 < kRestSeconds) return;
    mode = Mode::Bouncing;
    time2 = 0;
    time_ = -Random::range(0.0f, 0.5f);
}

void DropItemAnim::bounce(float seconds) {
    time_ += seconds;
    if (time_ < 0) return;
    // Read once, before the first hop moves the node, and kept, since a later reading could
    // include a hop's own height.
    if (!restingY_) restingY_ = node().localPosition().y;
    TransformExtension::SetLocalPosY(node(), *restingY_ + heightAt(time_));
    if (time_ >= kBounceSeconds) mode = Mode::Resting;
}
