#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer.h"

namespace platform {

/// Chooses a whole number along the width of its node, from the minimum at the left edge to the maximum at the right.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    // Set by the scene; either may be absent. Their horizontal anchors follow the value.
    Handle<Node> fill;
    Handle<Node> knob;

    /// Run when the player changes the value.
    std::function<void(int)> onChanged;

    [[nodiscard]] int min() const { return min_; }
    [[nodiscard]] int max() const { return max_; }
    void setRange(int min, int max);

    [[nodiscard]] int value() const { return value_; }
    void setValue(int value);

    void onPointerDown(const PointerEvent& event) override { follow(event.position); }
    void onDrag(const PointerEvent& event) override { follow(event.position); }

private:
    void onWake() override { setValue(value_); }
    void follow(Vec2 screenPoint);

    int min_ = 0;
    int max_ = 1;
    int value_ = 0;
};

}  // namespace platform
