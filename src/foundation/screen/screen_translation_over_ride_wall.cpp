/*
 * Shows and hides a covering sprite through its node's active state, and chains the fade from
 * title to play. When ON is told to follow, the late frame hook keeps placing the sprite over the
 * camera's view.
 */
#include "foundation/screen/screen_translation_over_ride_wall.h"

#include "foundation/screen/sprite_camera_xy_set.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/time/tween.h"

namespace {

constexpr float kDarkenSeconds = 0.2f;
constexpr float kRevealSeconds = 1;

}  // namespace

void ScreenTranslationOverRideWall::ON(bool followCamera) {
    isLastUpdateON = followCamera;
    node().setActive(true);
    scxy->SetPos();
}

void ScreenTranslationOverRideWall::OFF() {
    node().setActive(false);
}

void ScreenTranslationOverRideWall::StartTitleScene_GameScene(float translationTime) {
    ON(true);
    // A translationTime of 2 keeps the wall up for 3.2 seconds.
    platform::tweenColor(*sr, platform::kBlack, kDarkenSeconds)
        .thenWait(translationTime)
        .then(platform::tweenAlpha(*sr, 0, kRevealSeconds))
        .thenCall([this] { OFF(); })
        .play();
}

void ScreenTranslationOverRideWall::onLateFrame() {
    if (isLastUpdateON) scxy->SetPos();
}
