/*
 * Sets the backdrop from the camera's height. Each call to follow moves both skies with the camera
 * and lifts the land by a share of the climb, while the sky colours and the music are refreshed at
 * intervals, or on each call between dusk and night.
 */
#include "play/backdrop/landscape.h"

#include <algorithm>

#include "foundation/audio/audio_mana.h"
#include "foundation/util/transform_extension.h"
#include "platform/render/sprite_renderer.h"
#include "play/camera/game_camera.h"

namespace {

// How far the camera has climbed from its lowest.
constexpr float kParallaxEnd = 900;
constexpr float kDusk = 124700;
constexpr float kNight = 127200;

constexpr float kSkyPeriod = 0.7f;

/// 0 at dusk and 1 when the night has fallen; it runs on either way.
float nightfall(float climb) {
    return (climb - kDusk) / (kNight - kDusk);
}

}  // namespace

void Landscape::follow(float cameraHeight) {
    TransformExtension::SetLocalPosY(backSoraSR->node(), cameraHeight);
    TransformExtension::SetLocalPosY(backSora2SR->node(), cameraHeight);

    const float climb = cameraHeight - GameCamera::kLowest;
    // The layers stop rising after a climb of 900, with the farthest mountains at 342 and the
    // forest at 81. A larger share makes a layer sink out of view more slowly, as distant things
    // do.
    const float near = std::min(climb, kParallaxEnd);
    TransformExtension::SetLocalPosY(*haikeiYama1, near * 0.38f);
    TransformExtension::SetLocalPosY(*haikeiYama2, near * 0.3f);
    TransformExtension::SetLocalPosY(*haikeiYama3, near * 0.24f);
    TransformExtension::SetLocalPosY(*haikeiMori, near * 0.09f);

    backSoraTime += platform::Clock::frameTime();
    // The fade from dusk to night needs every frame to look smooth. The timer starts above the
    // period, so the first call sets everything.
    if (backSoraTime <= kSkyPeriod && (climb < kDusk || climb > kNight)) return;
    backSoraTime = 0;
    AudioMana::inst->bgmHeni(nightfall(climb));
    tintSkies(climb);
}

void Landscape::tintSkies(float climb) {
    const float gloom = std::min((climb - kDusk) / 100000, 0.1f);
    backSora2SR->node().setActive(climb > kDusk);
    backSora2SR->setColor({1 - gloom, 1 - gloom, 1 - 0.5f * gloom, std::min(nightfall(climb), 1.0f)});

    const float red = std::max(1.4f * (1 - climb / 100000), 0.25f);
    // The day sky stays until the night sky in front of it has reached full alpha, which happens
    // at kNight.
    backSoraSR->node().setActive(climb <= kNight);
    backSoraSR->setColor({red, 0.5f + 0.5f * red, 1, 1});
}
