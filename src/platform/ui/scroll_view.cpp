/*
 * Scrolls by setting the content's anchored y, which is the offset itself. A drag sets it from the
 * pointer and measures a velocity; after the release onFrame() glides on with that and springs
 * back from beyond the ends.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/time/clock.h"

namespace platform {
namespace {

constexpr float kUnitsPerNotch = 120;
/// How much of a drag past an end the content follows.
constexpr float kGive = 0.35f;
/// Units a second, below which a glide is over.
constexpr float kSlowest = 4;

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpring = 14;
constexpr float kForgetting = 25;

float decay(float rate) {
    return std::exp(-rate * Clock::frameTime());
}

}  // namespace

void ScrollView::setContentHeight(float height) {
    RectTransform& rect = content->rect();
    rect.setSizeDelta({rect.sizeDelta().x, height});
}

float ScrollView::offset() const {
    return content->rect().anchoredPosition().y;
}

void ScrollView::scrollTo(float offset) {
    velocity_ = 0;
    place(withinEnds(offset));
}

void ScrollView::onDragBegin(const PointerEvent& event) {
    const float inside = withinEnds(offset());
    // Reverses the give of onDrag(): content caught 35 units past an end counts as 100, so it does
    // not jump when gripped.
    grip_ = inside + (offset() - inside) / kGive - localY(event);
    velocity_ = 0;
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!grip_) return;
    const float wanted = *grip_ + localY(event);
    const float inside = withinEnds(wanted);
    const float reached = inside + (wanted - inside) * kGive;
    if (Clock::frameTime() > 0) {
        // decay() is the weight of the old velocity, about 0.37 after 0.04 seconds, so resting
        // before the release takes most of the glide away.
        velocity_ = std::lerp((reached - offset()) / Clock::frameTime(), velocity_, decay(kForgetting));
    }
    place(reached);
}

void ScrollView::onDragEnd(const PointerEvent&) {
    grip_.reset();
}

void ScrollView::onWheel(float notches) {
    scrollTo(offset() - notches * kUnitsPerNotch);
}

void ScrollView::onFrame() {
    if (sizedBy) setContentHeight(sizedBy->preferredHeight());
    if (grip_) return;

    const float glided = offset() + velocity_ * Clock::frameTime();
    const float inside = withinEnds(glided);
    // Of 100 units past an end, about 79 are left after a sixtieth of a second.
    const float excess = (glided - inside) * decay(kSpring);
    velocity_ *= decay(excess == 0 ? kFriction : kFrictionPastEnd);
    if (std::abs(velocity_) < kSlowest) velocity_ = 0;
    // Decay alone never reaches the end, so the last tenth of a unit is cut off.
    place(std::abs(excess) < 0.1f ? inside : inside + excess);
}

void ScrollView::onDisable() {
    // A disabled view is not sent onDragEnd(), and a grip left set would stop onFrame().
    grip_.reset();
    velocity_ = 0;
}

float ScrollView::withinEnds(float offset) const {
    // Content shorter than the view gives a range of 0 to 0, as clamp() needs a low end not above
    // the high.
    return std::clamp(offset, 0.0f, std::max(content->rect().size().y - node().rect().size().y, 0.0f));
}

float ScrollView::localY(const PointerEvent& event) const {
    // Measured in the view, not in the content, which moves with the drag.
    return node().worldTransform().inversePoint(event.position).y;
}

void ScrollView::place(float offset) {
    RectTransform& rect = content->rect();
    rect.setAnchoredPosition({rect.anchoredPosition().x, offset});
}

}  // namespace platform
