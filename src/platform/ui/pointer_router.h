#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/handle.h"
#include "platform/scene/service.h"
#include "platform/ui/pointer.h"

namespace platform {

/// Turns each frame's input into pointer events. The mouse acts as a finger: it is nowhere while its button is up.
class PointerRouter : private Service {
public:
    /// Takes its turn in every frame from the first call on.
    static PointerRouter& shared();

    void cancelClicks();

private:
    /// One pointer, from its press to its release.
    struct Press {
        PointerEvent event;
        Handle<Node> pressed;
        Handle<Node> dragged;
        std::vector<Handle<Node>> hovered;
        bool dragging = false;
        bool clicks = true;

        void begin(Node* hit);
        void move();
        void end(Node* hit);
        void hover(Node* hit);
        void cancelClick();
    };

    static constexpr int kMouse = Input::kMaxFingers;

    PointerRouter() : Service(Phase::Pointer) {}

    void update() override;
    void route(const Touch& touch);

    std::array<std::optional<Press>, kMouse + 1> presses_;
};

}  // namespace platform
