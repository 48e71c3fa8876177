#pragma once

#include <vector>

#include "platform/math.h"

namespace platform {

class Node;

/// A finger or the mouse. Positions are in screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
};

// A component receives pointer events, while it is enabled, by also deriving from one or more of these.

/// Told when a held pointer comes over its node or anything under it, as it does on every press, and when it leaves
/// or lifts.
class HoverHandler {
public:
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

/// A press goes to the nearest node with such handlers, from the topmost hit upwards, and to all that it has.
class PressHandler {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    /// After the up, when the pointer lifts over the node that it pressed and has scrolled nothing.
    virtual void onPointerClick(const PointerEvent&) {}
    /// The press has become a drag, and will end without a click.
    virtual void onClickCancelled() {}

protected:
    ~PressHandler() = default;
};

/// Found like a PressHandler, and told when the pointer has moved a little way from its press.
class DragHandler {
public:
    virtual void onDragBegin(const PointerEvent&) {}
    /// Every frame until the pointer lifts.
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}
    /// The mouse wheel has turned over it; away from the player is positive.
    virtual void onWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// Refills `hits` with the node of every hit target under a screen point, covered or not, the topmost first.
void hitAll(Vec2 point, std::vector<Node*>& hits);
[[nodiscard]] Node* hitTopmost(Vec2 point);
/// The node that a press at a screen point reaches: the topmost hit, unless a modal view has captured the input and the
/// hit is not its own.
[[nodiscard]] Node* reachableAt(Vec2 point);
[[nodiscard]] inline bool isOverWidget(Vec2 point) {
    return hitTopmost(point) != nullptr;
}

/// Makes the presses now under way end without a click. For a list that reads the touches and scrolls itself.
void cancelClicks();

}  // namespace platform
