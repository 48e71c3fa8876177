/*
 * Prepares the title's tune, logo, labels and sky, then animates the screen until FirstLoad has
 * moved past waiting for the tap. The opening fade comes first; when it ends, startAnimeEnd hands
 * over to the pulse that brings in the start text and the menu. Fog and clouds move during both.
 * The language button puts the black wall up and opens the language window, which reports back
 * here when it closes or a language is picked.
 */
#include "screens/title/fisrt_start_sceen_camera.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio/audio_mana.h"
#include "foundation/screen/screen_translation_over_ride_wall.h"
#include "foundation/screen/static_main_camera_mana.h"
#include "foundation/text/l.h"
#include "foundation/util/transform_extension.h"
#include "platform/audio/audio_source.h"
#include "platform/host/device.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "play/startup/first_load.h"
#include "screens/title/title_common_black_back_wall.h"
#include "screens/title/title_lange_ch_window.h"
#include "screens/title/title_pop_window.h"

using platform::Vec2;

namespace {

/// The start-up's long frames must not swallow the fade.
constexpr float kLongestFadeStep = 0.04f;
constexpr float kBlackSeconds = 0.15f;
// Alpha a second.
constexpr float kWallFadeSpeed = 0.8f;
constexpr float kLoadingFadeSpeed = 1.6f;

// Radians a second.
constexpr float kPulseSpeed = 2.6f;
constexpr float kSwaySpeed = 0.36f;

constexpr int kLowCloudDepth = 100;
constexpr float kRevealInterval = 0.7f;

bool isJapaneseDevice() {
    return platform::Device::language() == platform::SystemLanguage::Japanese;
}

}  // namespace

bool FisrtStartSceenCamera::isCovered() const {
    return titlePopWindow->isRunning() || titleCommonBlackBackWall->isShown();
}

// The result tells TitleMana whether the window opened, and so whether to change the title's
// state. Once the wall is up isCovered() is true, so a second press is refused.
bool FisrtStartSceenCamera::langeChButtonOn() {
    if (isCovered()) return false;
    titleCommonBlackBackWall->ON(false);
    titleLangeChWindow->Open();
    return true;
}

// Runs at the start and again after a language is picked, so a new label on the title needs its
// line here to follow the choice.
void FisrtStartSceenCamera::langSelectButtonOn() {
    startText->setText(L::gRtx("START"));
    langeChButtonText->setText(L::gRtx("言語選択"));
    backUpButtonText->setText(L::gRtx("バックアップ"));
}

void FisrtStartSceenCamera::langWindowCloseButtonOn() {
    titleCommonBlackBackWall->OFF();
}

void FisrtStartSceenCamera::onWake() {
    AudioMana::inst->dataLoad_dataRefactoring();
    opAS->setVolume(AudioMana::inst->getOPBGMVl());
    opAS->play();

    logoImage->setSprite(isJapaneseDevice() ? logoJASprite : logoENSprite);
    // Both start out invisible; pulseStartText raises them after the fade.
    startText->setAlpha(0);
    menuGroup->setAlpha(0);
}

void FisrtStartSceenCamera::onStart() {
    langSelectButtonOn();
    langSelectButton->setActive(!isJapaneseDevice());
    fitSky();
    clouds.scatter(node().position().y, kLowCloudDepth);
}

void FisrtStartSceenCamera::onFrame() {
    // Compares by the order of the modes, so a mode added after AwaitingTap stops the animation
    // and one added before it does not.
    if (firstLoad->mode() > FirstLoad::Mode::AwaitingTap) return;

    const float seconds = platform::Clock::frameTime();
    // A loading frame of half a second counts as 0.04 seconds here, so the fade stays visible. The
    // other animations take the true time.
    if (!startAnimeEnd) fadeFromBlack(std::min(seconds, kLongestFadeStep));
    // Tested afresh rather than as an else, so the pulse starts in the very frame in which the
    // fade ends.
    if (startAnimeEnd) pulseStartText(seconds);
    breatheFog(seconds);
    moveClouds(seconds);
}

void FisrtStartSceenCamera::fitSky() {
    const platform::Camera& camera = *StaticMainCameraMana::inst->cameraCmponent;
    TransformExtension::SetPosY(camera.node(), 0);
    topLeftV = camera.viewportToWorld({0, 1});

    backSoraSR->node().setPosition(camera.viewportToWorld({0.5f, 0.5f}));
    // Divides the view's top right corner by the sprite's: (9, 5) over (3, 2.5) scales by (3, 2).
    // The corner stands for half the view's size only if the view is centred on the origin, so the
    // camera must be put at height 0 first.
    backSoraSR->node().setScale(camera.viewportToWorld({1, 1}) / backSoraSR->sprite()->bounds().max());
}

void FisrtStartSceenCamera::fadeFromBlack(float seconds) {
    startAnimeTime += seconds;
    // The screen stays fully covered for the first 0.15 seconds.
    if (startAnimeTime <= kBlackSeconds) return;

    platform::SpriteRenderer& wall = *screenOverRideWall->sr;
    wall.setAlpha(wall.color().a - kWallFadeSpeed * seconds);
    // Fades twice as fast as the wall: from full alpha it takes about 0.6 seconds, the wall about
    // 1.25.
    startLoadImage->setAlpha(std::max(startLoadImage->color().a - kLoadingFadeSpeed * seconds, 0.0f));
    if (wall.color().a > ScreenTranslationOverRideWall::kNearlyClear) return;
    screenOverRideWall->OFF();
    startAnimeEnd = true;
}

void FisrtStartSceenCamera::pulseStartText(float seconds) {
    startTextATimes += seconds;
    // The first factor lets the pulse grow over one second. The second swings between 0 and 2, so
    // the value is at 1 or above for about half of each cycle of 2.4 seconds.
    const float alpha = std::min(startTextATimes, 1.0f) * (1 + std::sin(kPulseSpeed * startTextATimes));
    startText->setAlpha(alpha);
    // The lower bound is the group's present alpha, so the menu follows the pulse up but not down.
    // It is full after about half a second and stays so.
    menuGroup->setAlpha(std::clamp(alpha, menuGroup->alpha(), 1.0f));
}

void FisrtStartSceenCamera::breatheFog(float seconds) {
    fogTimeX += 1.95f * seconds;
    fogTimeY += 1.3f * seconds;
    // Each axis swings between 1.56 and 1.96 at its own pace, about 32 seconds a cycle for x and
    // 48 for y, so the shape keeps changing.
    const Vec2 oval = 1.76f + 0.2f * Vec2{std::cos(0.1f * fogTimeX), std::sin(0.1f * fogTimeY)};
    // The mean of both axes on each axis, less 0.37, which makes an even scale.
    const Vec2 round{(oval.x + oval.y) / 2 - 0.37f};

    const std::array scales{oval, round, 0.56f * round + 0.462f * oval, 0.3f * round + 0.3f * oval};
    for (std::size_t layer = 0; layer < fog.size(); ++layer) {
        // Pins the fog to the corner that fitSky measured, so fitSky has to run before the first
        // frame.
        fog[layer]->setPosition(topLeftV);
        fog[layer]->setScale(scales[layer]);
    }
}

void FisrtStartSceenCamera::moveClouds(float seconds) {
    const float height = node().position().y;
    backSoraTime += seconds;
    // The timer starts at 4, above the interval, so the first frame already looks for a cloud to
    // reveal.
    if (backSoraTime > kRevealInterval) {
        backSoraTime = 0;
        clouds.reveal(height);
    }
    clouds.renew(height);
    clouds.drift(height, kSwaySpeed * seconds);
}
