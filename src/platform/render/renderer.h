#pragma once

#include <memory>

#include "platform/math.h"

struct SDL_Window;

namespace platform {

/// Draws the scene into a window: letterboxed, at the window's own density.
class Renderer {
public:
    /// Throws StartupError when nothing can draw into `window`, which must outlive the renderer.
    explicit Renderer(SDL_Window* window);
    ~Renderer();

    /// Draws one frame and presents it, without waiting for the monitor.
    void draw();

    /// From the window's coordinates, as its mouse events have them, to device pixels with y up.
    [[nodiscard]] Vec2 windowToDevice(Vec2 point) const;
    /// From the game's screen pixels to the window's coordinates.
    [[nodiscard]] Rect screenToWindow(Rect area) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
