/*
 * Queues the host's events and folds them into one InputState at the start of each frame.
 * Input::beginFrame clears what lasted a single frame, then feeds events to the Reader until it
 * refuses one; that event and those behind it wait, so their order is kept. The queue, the reader
 * and the capturing node are shared by all of Input's static functions. While a modal node
 * captures the input, state() answers with an empty state and rawState() still shows the real one.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <deque>

#include "platform/host/device.h"
#include "platform/scene/node.h"
#include "platform/scene/world_values.h"

namespace platform {
namespace {

bool changed(const ButtonState& button) {
    return button.pressed || button.released;
}

bool lifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

/// Sets a button, unless it has already changed in this frame.
bool set(ButtonState& button, bool down) {
    // True means that the event is used up, even if it changes nothing; false leaves it in the
    // queue. A press and release posted together thus show as pressed in one frame and released in
    // the next.
    if (button.held == down) return true;
    if (changed(button)) return false;
    button = {.pressed = down, .held = down, .released = !down};
    return true;
}

Vec2 toScreen(Vec2 devicePixels) {
    // On a screen grid of 270 by 480 the device point (100, 200) becomes (50, 100).
    return devicePixels * Vec2{Device::screenSize()} / Vec2{Device::kSize};
}

/// Turns the host's events into one state a frame. An event that would hide an earlier one of the same frame, such as
/// the release of a very short click, is refused and waits for the next.
class Reader {
public:
    InputState state;

    // Keeps what lasts beyond a frame: held buttons, the pointer, the touches still down and the
    // composition.
    void beginFrame() {
        state.primary = {.held = state.primary.held};
        state.back = {.held = state.back.held};
        state.canceled = false;
        state.wheel = 0;
        state.typed.clear();
        // Must come before the phases are reset, or a lifted finger would turn Stationary and stay
        // in the list.
        std::erase_if(state.touches, lifted);
        for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;
    }

    bool operator()(const Input::MouseMove& move) {
        // Holds the pointer at the place of the press or release for the rest of that frame.
        if (changed(state.primary)) return false;
        state.pointer = toScreen(move.position);
        return true;
    }

    bool operator()(const Input::MouseButton& button) { return set(state.primary, button.down); }
    bool operator()(const Input::BackKey& key) { return set(state.back, key.down); }

    bool operator()(const Input::Wheel& wheel) {
        state.wheel += wheel.notches;
        return true;
    }

    bool operator()(const Input::Finger& finger) {
        if (finger.phase == TouchPhase::Began) return putDown(finger);

        const auto touch = std::ranges::find(state.touches, finger.id, [&](const Touch& t) { return ids_[t.finger]; });
        // A finger without a number, such as a fifth one, or one already canceled by ReleaseAll,
        // is used up without effect.
        if (touch == state.touches.end() || lifted(*touch)) return true;
        // Began has to be visible for one frame, so a move or lift waits. Later moves within a
        // frame simply replace each other.
        if (touch->phase == TouchPhase::Began) return false;
        *touch = {touch->finger, finger.phase, toScreen(finger.position)};
        if (touch->finger == primaryFinger_) {
            state.pointer = touch->position;
            if (lifted(*touch)) releasePrimary();
        }
        return true;
    }

    bool operator()(const Input::Text& text) {
        state.typed.emplace_back(text.text);
        // The committed text takes the place of what was being composed.
        state.composition.clear();
        return true;
    }

    bool operator()(const Input::Composition& composition) {
        state.composition = composition.text;
        return true;
    }

    bool operator()(EditKey key) {
        state.typed.emplace_back(key);
        return true;
    }

    bool operator()(Input::ReleaseAll) {
        // A press made in this frame is shown first; the release follows in the next.
        if (state.primary.pressed) return false;
        // Set before the release below clears `held`, and only when there was a press to cancel.
        state.canceled = state.primary.held;
        releasePrimary();
        // Dropped without `released`, so losing the focus does not look like a completed press of
        // the back key.
        state.back = {};
        for (Touch& touch : state.touches) touch.phase = TouchPhase::Canceled;
        return true;
    }

private:
    bool putDown(const Input::Finger& finger) {
        // The primary button cannot go down again in the frame of its release, so the new finger
        // waits with it.
        if (state.primary.released) return false;
        // Takes the lowest free number: with fingers 0 and 2 down, the new one is 1. A finger
        // lifted in this frame still occupies its number. If all four are taken, the finger is
        // ignored.
        for (int number = 0; number < Input::kMaxFingers; ++number) {
            if (std::ranges::count(state.touches, number, &Touch::finger) > 0) continue;
            ids_[number] = finger.id;
            state.touches.push_back({number, TouchPhase::Began, toScreen(finger.position)});
            // Only a finger that comes down while the primary button is up moves the pointer;
            // further ones appear just in `touches`.
            if (!state.primary.held) {
                primaryFinger_ = number;
                state.pointer = state.touches.back().position;
                set(state.primary, true);
            }
            break;
        }
        return true;
    }

    void releasePrimary() {
        set(state.primary, false);
        // Fingers still down do not take over the pointer; the next new one can.
        primaryFinger_.reset();
    }

    std::array<std::int64_t, Input::kMaxFingers> ids_{};  // The host's name for each finger.
    std::optional<int> primaryFinger_;
};

std::deque<Input::Event> posted;
Reader reader;
Handle<Node> modalNode;
bool capturedThisFrame = false;  // So that the click that closes a modal view is not the game's either.
/// A finger held as one world ends is not held in the next.
const WorldValues ofTheWorld{posted, reader, modalNode, capturedThisFrame, Input::textEntry};

}  // namespace

const InputState& Input::state() {
    static const InputState kNothing;
    // Checks both: captor() hides the input as soon as a capture begins, and the flag keeps it
    // hidden for the rest of the frame in which one ends.
    return capturedThisFrame || captor() ? kNothing : reader.state;
}

void Input::capture(Node& modal) {
    // A later capture replaces the earlier one; there is no stack to return to.
    modalNode = modal;
}

Node* Input::captor() {
    // An inactive node is not forgotten, so it captures again if it becomes active while still
    // remembered.
    return modalNode && modalNode->activeInTree() ? modalNode.get() : nullptr;
}

const InputState& Input::rawState() {
    return reader.state;
}

void Input::post(Event event) {
    posted.push_back(std::move(event));
}

void Input::beginFrame() {
    // Recorded before the game can close the modal view in this frame.
    capturedThisFrame = captor() != nullptr;
    reader.beginFrame();
    while (!posted.empty() && std::visit(reader, posted.front())) posted.pop_front();
}

}  // namespace platform
