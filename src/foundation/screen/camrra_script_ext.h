#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace platform {
class Camera;
}

/// The extents of the play camera's view, measured once. It sits on the camera's node.
class CamrraScriptExt : public platform::Component {
public:
    // Set by the scene.
    platform::Camera* cameraCmponent = nullptr;

    /// The world points of the view's corners. Readers add the camera's position, so measure while it is at the origin.
    platform::Vec2 cameraMin{0}, cameraMax{0};
    float cameraW = 0, cameraH = 0;

    /// Measures, the first time.
    void init();

private:
    bool isInit = false;
};
