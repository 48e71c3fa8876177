#pragma once

#include <memory>

namespace platform {

class World;
struct Sprite;

/// The desktop window that plays the phone's screen, with its sound and its events.
class Window {
public:
    /// Throws StartupError without a display.
    explicit Window(const char* title);
    ~Window();

    void setIcon(const Sprite& icon);

    /// Runs and draws frames until the window is closed, a signal comes or the game asks to quit.
    void run(World& world);
    /// Seconds that the last frame took, from its events to the end of its drawing: the part of the frame period
    /// that was not spent waiting.
    [[nodiscard]] double lastFrameWork() const;

    /// The user's locale for messages, by the usual environment variables.
    [[nodiscard]] static const char* systemLocale();

private:
    class Desktop;
    std::unique_ptr<Desktop> desktop_;
};

}  // namespace platform
