/*
 * Builds the light behind a reward from two sets of rays, a glow and sparkles, and animates it
 * with three small components. Turn and Twinkle change their nodes a little each frame, while
 * Burst starts a scale tween when its node is enabled. The chest helpers put an icon into such a
 * shine, either at a given offset or above a window's panel.
 */
#include "scene/fanfare.h"

#include <array>
#include <cmath>

#include "platform/time/tween.h"

namespace scene {

using namespace platform;

namespace {

/// As fractions of the shine's size, from its middle.
constexpr auto kSparkles = std::to_array<Vec2>(
    {{-0.30f, 0.14f}, {0.27f, 0.22f}, {-0.16f, 0.30f}, {0.33f, -0.02f}, {0.09f, 0.35f}, {-0.35f, -0.06f}});

class Turn final : public Component {
public:
    explicit Turn(float degreesPerSecond) : speed_(degreesPerSecond) {}

private:
    void onFrame() override { node().setRotation(node().rotation() + Vec3{0, 0, speed_ * Clock::frameTime()}); }

    float speed_;
};

class Twinkle final : public Component {
public:
    explicit Twinkle(float phase) : phase_(phase) {}

private:
    static constexpr float kRadiansPerSecond = 3.6f;

    void onFrame() override {
        phase_ += kRadiansPerSecond * Clock::frameTime();
        // The scale peaks at 1. The sine would take it down to -0.4, so it is held at 0, since a
        // negative scale would show the sparkle mirrored. It is therefore gone for about a third
        // of each cycle.
        node().setScale(std::max(0.3f + 0.7f * std::sin(phase_), 0.0f));
    }

    float phase_;
};

class Burst final : public Component {
public:
    explicit Burst(float delay) : delay_(delay) {}

private:
    void onEnable() override {
        // Stops a tween left from an earlier showing, which would otherwise go on changing the
        // scale. This ends any other tween on the node as well.
        killTweens(node());
        node().setScale(0);
        // The node stays at scale 0 during the delay. OutBack then carries it a little past 1
        // before it settles.
        tweenScale(node(), 1, 0.3f).ease(Ease::OutBack).delay(delay_).play();
    }

    float delay_;
};

}  // namespace

// `place` must have a fixed size, because the glow and the sparkles are measured from its
// sizeDelta. At 560 the glow is inset by 70 and the first sparkle sits at (-168, 78.4).
Node& addShine(Node& parent, const Place& place, Color tint) {
    Node& shine = addRect(parent, "shine", place);
    burstsIn(shine);
    addImage(shine, "rays", Place::fill(), sprite("ui/rays"), tint).node().add<Turn>(-16.0f);
    addImage(shine, "back rays", Place::fill(40), sprite("ui/rays"), color::kCream.withAlpha(0.5f))
        .node()
        .add<Turn>(10.0f);
    addImage(shine, "glow", Place::fill(place.sizeDelta.x / 8), sprite("ui/glow"), tint);

    // Each sparkle starts 2.3 radians after the one before, so they do not blink together.
    float phase = 0;
    for (const Vec2 at : kSparkles) {
        addImage(shine, "sparkle", Place::center({44, 44}, at * place.sizeDelta), sprite("ui/sparkle"))
            .node()
            .add<Twinkle>(phase += 2.3f);
    }
    return shine;
}

void burstsIn(Node& node, float delay) {
    node.add<Burst>(delay);
}

Image& addShiningChest(Node& parent, Vec2 offset, std::string_view picture) {
    return addIcon(addShine(parent, Place::center({560, 560}, offset)), "chest", Place::center({200, 200}),
                   sprite(picture));
}

Image& addShiningChest(const Window& window, std::string_view picture) {
    const RectTransform& panel = window.panel.rect();
    Node& behind = addRect(window.root, "behind");
    // As the first child of the root it draws behind the panel, which covers the lower part of the
    // shine.
    behind.setSiblingIndex(0);
    // The chest's centre is 104 above the panel's top edge. A panel 500 tall at y -50 gives -50 +
    // 250 + 104 = 304.
    return addShiningChest(behind, panel.anchoredPosition() + Vec2{0, panel.sizeDelta().y / 2 + 104}, picture);
}

}  // namespace scene
