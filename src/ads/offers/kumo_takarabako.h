#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace platform {
class SpriteRenderer;
}
class CamrraScriptExt;
class WindowUIMana;

/// The chest on a cloud that floats in at the left of the play field once a video is ready, and opens the video offer
/// when tapped.
class KumoTakarabako : public platform::Component {
public:
    /// Within this many world units of the chest, a press takes it.
    static constexpr float kReach = 42;

    // Set by the scene.
    platform::SpriteRenderer* sp = nullptr;
    CamrraScriptExt* view = nullptr;
    WindowUIMana* windowUIMana = nullptr;

    /// Armed or shown.
    bool on = false;

    void StartBlueBox();
    void Tap(platform::Vec2 pos);

private:
    void onWake() override;
    void onFrame() override;

    void appear();
    void follow();

    int aoTkarabakoStartOk = 0;
    float tx = 0, ty = 0;
    float fy = 0;  ///< The height still to fall.
    float setTime = 0;
    float time = 0;
};
