/*
 * Turns a pointer position into a whole number and shows it: presses and drags go through follow,
 * which passes a changed number to setValue, where it is clamped and the anchors are moved.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"

namespace platform {

void Slider::setRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    setValue(value_);
}

void Slider::setValue(int value) {
    value_ = std::clamp(value, min_, max_);
    // An empty range would divide by zero, so its share is 0.
    const float share = max_ > min_ ? static_cast<float>(value_ - min_) / static_cast<float>(max_ - min_) : 0;
    if (fill) fill->rect().setAnchors(fill->rect().anchorMin(), {share, fill->rect().anchorMax().y});
    if (knob) knob->rect().setAnchors({share, knob->rect().anchorMin().y}, {share, knob->rect().anchorMax().y});
}

void Slider::follow(Vec2 screenPoint) {
    const Rect track = node().rect().world();
    if (track.empty()) return;
    const float share = std::clamp((screenPoint.x - track.x) / track.width, 0.0f, 1.0f);
    // Rounds to the nearest step: from 0 to 4, a share of 0.6 gives 2.4 and so 2.
    const int chosen = min_ + static_cast<int>(std::lround(share * static_cast<float>(max_ - min_)));
    if (chosen == value_) return;
    setValue(chosen);
    if (onChanged) onChanged(value_);
}

}  // namespace platform
