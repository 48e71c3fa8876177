#pragma once

#include <array>
#include <optional>

#include "platform/input/input.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace platform {
class Camera;
}
class BackAnime_Thread;
class GameCamera_ResetAnime;
class Landscape;

/// Scrolls the view up and down the tower by drag, wheel and double tap. It is enabled when play starts.
class GameCamera : public platform::Component {
public:
    static inline GameCamera* inst = nullptr;
    ~GameCamera() override {
        if (inst == this) inst = nullptr;
    }

    /// At this height the ground stands just above an open list.
    static constexpr float kLowest = 70;

    // Set by the scene.
    platform::Camera* gameCamera = nullptr;
    BackAnime_Thread* backAnime_Thread = nullptr;
    Landscape* landscape = nullptr;
    GameCamera_ResetAnime* resetAnime = nullptr;

    /// Of the middle of the view.
    [[nodiscard]] float height() const;
    /// 0 at the bottom and 1 at the top floor.
    [[nodiscard]] float GetWariaiY() const;
    [[nodiscard]] bool cameraInY(platform::Vec2 screenPoint) const;

    /// Notes a press on the field, and flies to the top floor if it completes a double tap in the jump area.
    void IfTopJump(platform::Vec2 screenPoint);
    /// Puts the height into record 81, for the full save to write.
    void saveAllSaveFunc() const;

private:
    struct Finger {
        enum class State { Up, Pressed, Held, Dragging };

        State tTouchOn = State::Up;
        float tMousePos = 0;       ///< Its last screen y.
        float tMouseFirstPos = 0;  ///< The screen y from which it must stray to begin a drag.

        /// Follows it to a new screen y, and returns the camera's step if it is dragging.
        std::optional<float> moveTo(float y);
    };

    struct Press {
        platform::Vec2 point;
        double time;
    };

    void onWake() override { inst = this; }
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    /// The step that the fingers ask for; none when the view is free to glide.
    std::optional<float> readTouches();
    void press(Finger& finger, platform::Vec2 point);
    void readWheel();
    void slowGlide();
    void jumpToTop();
    /// The highest the view may go: the base of the floor above the top one, or with a list open, that of the top one
    /// itself, so that its ground stands above the list and the panels on it.
    [[nodiscard]] float highest() const;
    /// Stays between the ground and the highest, and sinks to a highest that has just come down.
    void moveTo(float height);

    std::array<Finger, platform::Input::kMaxFingers> fingers_;
    float globalDY = 0;                  ///< The glide, in world units a frame downwards.
    std::optional<Press> daburuKurikku;  ///< The last press.
    bool isTopJumpAnimation = false;
};
