/*
 * Turns the touches, the mouse and the wheel of a frame into calls on handler components. update()
 * hands the pointers to route(), which keeps a Press for each from Began until Ended or Canceled.
 * A Press picks its pressed and dragged nodes once, when it begins, and later events go to those;
 * only the hover follows the pointer.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>
#include <utility>

#include "platform/host/device.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

/// In device pixels.
constexpr float kDragThreshold = 8;

template <class Handler>
Handler* asRunning(Component& component) {
    return component.isRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// `node` or the nearest node above it that has such a handler.
template <class Handler>
Node* nearestWith(Node* node) {
    // A component that is not running is passed over, so the press goes on to an ancestor. A
    // Button that is merely not interactable still runs and keeps the press.
    const auto handles = [](const auto& component) { return asRunning<Handler>(*component) != nullptr; };
    while (node && std::ranges::none_of(node->components(), handles)) node = node->parent();
    return node;
}

template <class Handler, class... Parameters>
void send(Handle<Node> node, void (Handler::*method)(Parameters...), const auto&... arguments) {
    // By index, since a handler may add components.
    for (std::size_t i = 0; node && i < node->components().size(); ++i) {
        if (auto* handler = asRunning<Handler>(*node->components()[i])) {
            guarded([&] { (handler->*method)(arguments...); });
        }
    }
}

TouchPhase phaseOfMouse(const InputState& input) {
    if (input.primary.held) return input.primary.pressed ? TouchPhase::Began : TouchPhase::Moved;
    return input.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

}  // namespace

PointerRouter& PointerRouter::shared() {
    static PointerRouter router;
    return router;
}

void PointerRouter::cancelClicks() {
    for (std::optional<Press>& press : presses_) {
        if (press) press->cancelClick();
    }
}

void PointerRouter::update() {
    // The resolution may have changed, and this is the first thing in a frame that measures the canvases.
    for (Canvas* canvas : Canvas::all()) canvas->fitToScreen();

    const InputState& input = Input::rawState();
    for (const Touch& touch : input.touches) route(touch);
    // While there are touches the mouse is left out, unless its press is still open and needs its
    // end. With no press open, the Ended of an idle mouse does nothing in route().
    if (input.touches.empty() || presses_[kMouse]) route({kMouse, phaseOfMouse(input), input.pointer});
    if (input.wheel != 0) {
        send(nearestWith<DragHandler>(reachableAt(input.pointer)), &DragHandler::onWheel, input.wheel);
    }
}

void PointerRouter::route(const Touch& touch) {
    std::optional<Press>& press = presses_[touch.finger];
    if (touch.phase == TouchPhase::Began) {
        press = Press{.event = {touch.finger == kMouse ? 0 : touch.finger, touch.position, touch.position}};
        press->begin(reachableAt(touch.position));
    } else if (press) {
        press->event.position = touch.position;
        if (touch.phase == TouchPhase::Canceled) press->cancelClick();
        // Before the end, so that a drag gets the last position and then its onDragEnd().
        press->move();
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): still set; only this function changes it.
            std::exchange(press, std::nullopt)->end(reachableAt(touch.position));
        }
    }
}

void PointerRouter::Press::begin(Node* hit) {
    pressed = nearestWith<PressHandler>(hit);
    dragged = nearestWith<DragHandler>(hit);
    hover(hit);
    send(pressed, &PressHandler::onPointerDown, event);
}

void PointerRouter::Press::move() {
    hover(reachableAt(event.position));

    // On a screen twice as high as Device::kSize.y the pointer must move more than 16 pixels.
    const float threshold = kDragThreshold * static_cast<float>(Device::screenSize().y) / Device::kSize.y;
    if (dragged && !dragging && glm::distance(event.position, event.pressPosition) > threshold) {
        dragging = true;
        // For a button in a scroll view, the button is released here before the view starts to
        // move.
        cancelClick();
        send(dragged, &DragHandler::onDragBegin, event);
    }
    if (dragging) send(dragged, &DragHandler::onDrag, event);
}

void PointerRouter::Press::end(Node* hit) {
    // Decided before the up is sent, since its handlers may change the scene.
    const bool clicked = clicks && nearestWith<PressHandler>(hit) == pressed.get();
    send(pressed, &PressHandler::onPointerUp, event);
    if (clicked) send(pressed, &PressHandler::onPointerClick, event);
    if (dragging) send(dragged, &DragHandler::onDragEnd, event);
    hover(nullptr);
}

void PointerRouter::Press::hover(Node* hit) {
    std::vector<Handle<Node>> now;
    // Going from A to its sibling B under P, A gets the exit, B the enter and P nothing, as P is
    // in both lists.
    for (Node* node = hit; node; node = node->parent()) now.emplace_back(node);
    const std::vector<Handle<Node>> before = std::exchange(hovered, now);

    for (const Handle<Node>& node : before) {
        if (std::ranges::count(now, node) == 0) send(node, &HoverHandler::onPointerExit, event);
    }
    for (const Handle<Node>& node : now) {
        if (std::ranges::count(before, node) == 0) send(node, &HoverHandler::onPointerEnter, event);
    }
}

void PointerRouter::Press::cancelClick() {
    // A second call finds clicks already false, so the handlers are told at most once a press.
    if (std::exchange(clicks, false)) send(pressed, &PressHandler::onClickCancelled);
}

}  // namespace platform
