#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/scene/handle.h"

namespace platform {

class Node;

/// A button in this frame. It is never pressed and released in the same one.
struct ButtonState {
    bool pressed = false;
    bool held = false;  ///< From the frame of the press up to the frame before the release.
    bool released = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;  ///< 0 to Input::kMaxFingers - 1.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// What the player does in this frame. Positions are screen pixels, with y up.
struct InputState {
    /// The left mouse button, or the first finger.
    ButtonState primary;
    Vec2 pointer{0};
    /// The primary button came up because the app lost focus, which is no click.
    bool canceled = false;
    float wheel = 0;  ///< Notches, away from the player.
    std::vector<Touch> touches;

    ButtonState back;

    std::vector<std::variant<std::string, EditKey>> typed;  ///< In the order of typing.
    std::string composition;                                ///< What the input method has not committed yet.
};

/// Input as the game reads it, and as the host posts it.
class Input {
public:
    static constexpr int kMaxFingers = 4;

    /// The same for everyone all frame; nothing at all while the input is captured.
    [[nodiscard]] static const InputState& state();

    /// Keeps all input for `modal` and what lies below it, for as long as that node is active.
    static void capture(Node& modal);
    [[nodiscard]] static Node* captor();
    /// The state whether captured or not, for the UI's pointer events and for the captor.
    [[nodiscard]] static const InputState& rawState();

    /// Where on screen a text field is being edited, if one is: the host turns the input method on for it.
    static inline std::optional<Rect> textEntry;

    // The host posts these between frames. Positions are device pixels, with y up.
    struct MouseMove {
        Vec2 position;
    };
    struct MouseButton {
        bool down;
    };
    struct Wheel {
        float notches;
    };
    struct Finger {
        std::int64_t id;
        TouchPhase phase;
        Vec2 position;
    };
    struct BackKey {
        bool down;
    };
    struct Text {
        std::string text;
    };
    struct Composition {
        std::string text;
    };
    struct ReleaseAll {};
    using Event = std::variant<MouseMove, MouseButton, Wheel, Finger, BackKey, Text, Composition, EditKey, ReleaseAll>;

    static void post(Event event);

private:
    friend class World;

    static void beginFrame();
    static void releaseAll() { post(ReleaseAll{}); }
};

}  // namespace platform
