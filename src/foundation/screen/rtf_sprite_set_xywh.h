#pragma once

#include "platform/scene/component.h"

namespace platform {
class RectTransform;
class SpriteRenderer;
}  // namespace platform

/// Lays a rectangle over a sprite.
class RTFSpriteSetXYWH : public platform::Component {
public:
    // Set by the scene.
    platform::SpriteRenderer* targetSR = nullptr;
    platform::RectTransform* receiveRTF = nullptr;
    bool setW = false, setH = false;  ///< Which of the sprite's measures the rectangle takes.

    void Set();
};
