/*
 * Drives the clouds and two fog nodes from the camera. Drifting and pinning the fog to the view's
 * top left corner happen every late frame, while revealing, renewing and swelling wait for timers
 * of their own.
 */
#include "play/backdrop/back_anime_thread.h"

#include <cmath>
#include <utility>

#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "play/camera/game_camera.h"

using platform::Vec2;

namespace {

// In seconds.
constexpr float kRevealPeriod = 0.7f;
constexpr float kRenewPeriod = 0.1f;
constexpr float kFogPeriod = 0.1f;

/// Radians a second.
constexpr float kSwaySpeed = 0.3f;
constexpr int kLowCloudDepth = 300;

}  // namespace

void BackAnime_Thread::onStart() {
    // Has to precede the late frames, since it creates the sways that renewing and drifting go
    // through.
    clouds.scatter(gameCameraC->height(), kLowCloudDepth);
    // Zero seconds sets the starting scales without advancing the fog.
    swellFog(0);
}

void BackAnime_Thread::onLateFrame() {
    const float seconds = platform::Clock::frameTime();
    const float height = gameCameraC->height();

    const Vec2 topLeftV = gameCameraC->gameCamera->viewportToWorld({0, 1});
    fog->setPosition(topLeftV);
    fog2->setPosition(topLeftV);
    // Hands over the whole time gathered, so the fog's pace does not depend on the frame rate.
    if ((backSoraTime3 += seconds) > kFogPeriod) swellFog(std::exchange(backSoraTime3, 0.0f));

    if ((backSoraTime += seconds) > kRevealPeriod) {
        backSoraTime = 0;
        clouds.reveal(height);
    }
    if ((backSoraTime2 += seconds) > kRenewPeriod) {
        backSoraTime2 = 0;
        clouds.renew(height);
    }
    clouds.drift(height, kSwaySpeed * seconds);
}

void BackAnime_Thread::swellFog(float seconds) {
    fogTimeX += 1.65f * seconds;
    fogTimeY += 1.1f * seconds;
    const Vec2 scale = 1.66f + 0.2f * Vec2{std::cos(0.1f * fogTimeX), std::sin(0.1f * fogTimeY)};
    fog->setScale(scale);
    fog2->setScale((scale.x + scale.y) / 2 - 0.4f);
}
