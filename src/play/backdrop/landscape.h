#pragma once

#include "platform/scene/component.h"

namespace platform {
class SpriteRenderer;
}

/// What changes with the camera's height: the land sinks away, the sky deepens into night, and the music turns.
class Landscape : public platform::Component {
public:
    // Set by the scene.
    platform::SpriteRenderer* backSoraSR = nullptr;   ///< The day sky.
    platform::SpriteRenderer* backSora2SR = nullptr;  ///< The night sky, in front of it.
    /// Three ranges of mountains from the farthest, and the forest. They start at height 0.
    platform::Node* haikeiYama1 = nullptr;
    platform::Node* haikeiYama2 = nullptr;
    platform::Node* haikeiYama3 = nullptr;
    platform::Node* haikeiMori = nullptr;

    /// Every frame, once the camera has moved.
    void follow(float cameraHeight);

private:
    void tintSkies(float climb);

    float backSoraTime = 4;  ///< Seconds since the skies and the music were set.
};
