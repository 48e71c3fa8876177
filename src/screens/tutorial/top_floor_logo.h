#pragma once

#include "platform/scene/component.h"

class GameCamera;

namespace platform {
struct Sprite;
class SpriteRenderer;
}  // namespace platform

/// The sign above the last floor, which tells the game's closing message when tapped. Its node is inactive until then.
class TopFloorLogo : public platform::Component {
public:
    // Set by the scene.
    GameCamera* gameCamera = nullptr;
    platform::SpriteRenderer* sr = nullptr;
    const platform::Sprite* engSP = nullptr;  ///< For every language but Japanese.

    /// A unit has passed the last floor.
    void OnMyTopFloor();

    /// Whether the pointer is on the sign, and free to press it.
    [[nodiscard]] bool IsHIT() const;

private:
    void onFrame() override;

    void hide();

    bool isOnMyTopFloor = false;
    bool isPressHIT = false;
};
