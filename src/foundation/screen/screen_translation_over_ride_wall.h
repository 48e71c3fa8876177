#pragma once

#include "platform/scene/component.h"

namespace platform {
class SpriteRenderer;
}
class SpriteCameraXYSet;

/// The sprite that covers the whole view while the title gives way to play, and during a reset.
class ScreenTranslationOverRideWall : public platform::Component {
public:
    /// A fade may switch the wall off at this alpha.
    static constexpr float kNearlyClear = 0.05f;

    // Set by the scene.
    platform::SpriteRenderer* sr = nullptr;
    SpriteCameraXYSet* scxy = nullptr;

    /// Shows the wall, which with `followCamera` stays over the view as that moves.
    void ON(bool followCamera);
    void OFF();

    /// Goes black, holds for `translationTime` seconds, then fades away.
    void StartTitleScene_GameScene(float translationTime);

private:
    void onLateFrame() override;

    bool isLastUpdateON = false;
};
