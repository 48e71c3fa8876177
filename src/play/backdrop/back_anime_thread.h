#pragma once

#include "platform/scene/component.h"
#include "play/backdrop/cloud_field.h"

class GameCamera;

/// Keeps the clouds and the haze around the play camera.
class BackAnime_Thread : public platform::Component {
public:
    // Set by the scene.
    GameCamera* gameCameraC = nullptr;
    platform::Node* fog = nullptr;
    platform::Node* fog2 = nullptr;
    CloudField clouds;

    /// The camera has found its height.
    void init() { setEnabled(true); }

private:
    void onStart() override;
    void onLateFrame() override;

    void swellFog(float seconds);

    float fogTimeX = 0, fogTimeY = 0;
    /// Seconds since clouds were last revealed, since they were renewed, and since the fog swelled.
    float backSoraTime = 0, backSoraTime2 = 0, backSoraTime3 = 0;
};
