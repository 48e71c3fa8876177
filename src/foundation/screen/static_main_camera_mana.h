#pragma once

#include "platform/scene/component.h"

namespace platform {
class Camera;
}

/// Publishes the scene's main camera.
class StaticMainCameraMana : public platform::Component {
public:
    static inline StaticMainCameraMana* inst = nullptr;

    // Set by the scene.
    platform::Camera* cameraCmponent = nullptr;

    [[nodiscard]] static bool IsAttach() { return inst != nullptr; }

private:
    void onWake() override { inst = this; }
    void onDestroy() override { inst = nullptr; }
};
