#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace platform {
class SpriteRenderer;
}
class CamrraScriptExt;

/// Stretches and places its node so that a sprite meets chosen edges of the play camera's view.
class SpriteCameraXYSet : public platform::Component {
public:
    // Set by the scene.
    platform::SpriteRenderer* sr = nullptr;
    CamrraScriptExt* targetCamrraScript = nullptr;
    /// The edges to meet. One side edge alone places without stretching; the top or bottom alone does nothing.
    bool xmin = false, xmax = false, ymin = false, ymax = false;
    float plusHScale = 0;                                  ///< Extra height, as a fraction of the view's.
    bool aspectFix = false;                                ///< The other axis takes the fitted scale too.
    platform::Handle<platform::Component> statCompActive;  ///< Enabled after each fit.

    /// Fits the sprite, unless one of its measures has been fitted last.
    void Set();
    /// Follows the camera on the axes that are stretched.
    void SetPos();

private:
    void onStart() override { Set(); }

    void stretch();
    void pin();
    [[nodiscard]] platform::Vec2 cameraPosition() const;

    platform::Rect tempSpRect;         ///< The sprite's bounds at the last fit.
    platform::Vec2 reCameraLocPos{0};  ///< Where the camera was at the last fit or pin.
};
