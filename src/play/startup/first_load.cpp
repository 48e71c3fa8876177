/*
 * Carries the app from launch to play as a sequence of modes that onFrame advances. Nothing starts
 * until the country number is no longer negative; then the server info is requested and two
 * initialisation stages run, each after a short pause. Once the title accepts taps, a press and
 * its release away from the widgets start the fade, and a delayed call to startGame swaps the
 * title for the game.
 */
#include "play/startup/first_load.h"

#include <utility>

#include "foundation/screen/screen_translation_over_ride_wall.h"
#include "foundation/text/l.h"
#include "online/backup/cloud_save_load_mana.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/time/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "play/camera/game_camera.h"
#include "play/economy/main_parame_mana.h"
#include "play/effects/effect.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "play/startup/init_inst_mana.h"
#include "progression/stats/parame_mane.h"
#include "screens/framework/android_escape_func.h"
#include "screens/title/fisrt_start_sceen_camera.h"
#include "screens/title/title_mana.h"
#include "serverlink/backend/backend_game_mana.h"
#include "serverlink/info/sarber_info.h"

using platform::TouchPhase;

namespace {

constexpr auto kTitleBusy = TitleMana::TitleType::操作不可_読込中_初期化など;
constexpr auto kTitleTappable = TitleMana::TitleType::画面タップ可能;
constexpr auto kTitleBeingTapped = TitleMana::TitleType::タイトル画面終了中又は終了操作中;

// In seconds.
constexpr float kInitPause = 0.25f;
constexpr float kSettlingTime = 1.5f;
// Keep this no shorter than the two fades below, since startGame follows it and destroys the
// title's canvas.
constexpr float kTransitionTime = 0.25f;
constexpr float kMusicFadeTime = 0.2f;
constexpr float kCanvasFadeTime = 0.15f;

}  // namespace

void FirstLoad::publishSingletons() {
    InitInstMana::StaticInit();
}

void FirstLoad::onWake() {
    TitleMana::SetTitleType(kTitleBusy);
    game->setActive(false);
    loadCanmpas->setActive(true);
    if (StartLoadImage) StartLoadImage->setActive(true);
}

void FirstLoad::onFrame() {
    if (L::gcountryNum < 0) return;
    // The exchange gives back the old value, so the first frame to get here sends the request and
    // returns, and later frames go on without checking for an answer.
    if (!std::exchange(infoLoaded, true)) return sarverInfo->Send();

    // With frames of 0.1 seconds, the first stage runs on the third of them; enter then sets the
    // time back to zero, so the second stage takes three more.
    time += platform::Clock::frameTime();
    if (mode_ == Mode::AwaitingFirstInit && time >= kInitPause) {
        firstInit();
        enter(Mode::AwaitingSecondInit);
    } else if (mode_ == Mode::AwaitingSecondInit && time >= kInitPause) {
        secondInit();
        enter(Mode::Settling);
    } else if (mode_ == Mode::Settling && time >= kSettlingTime) {
        enter(Mode::AwaitingTap);
        TitleMana::SetTitleType(kTitleTappable);
    } else if (mode_ == Mode::AwaitingTap) {
        _AndroidEscapeFunc->UPD();
        if (!isTapBlocked()) readTap(platform::Input::state());
        if (mouseDownnum == Tap::Complete) fadeOut();
    }
}

void FirstLoad::enter(Mode next) {
    mode_ = next;
    time = 0;
}

void FirstLoad::firstInit() const {
    mainC->enemyFloorMana->firstInit();
    mainC->parameMane->firstInit();
    mainC->mainParaMana->firstInit();
}

void FirstLoad::secondInit() {
    mainC->enemyFloorMana->firstInit2();
    mainC->effectC->firstInit2();
    // Set last, so that isSecondInitDone reports true only after both calls.
    firstInit2Init = true;
}

bool FirstLoad::isTapBlocked() const {
    if (cloudSaveLoadMana->isGetTimeLoading || fisrtStartSceenCamera->isCovered()) return true;
    const TitleMana::TitleType state = TitleMana::GetTitleType();
    // followPointer itself puts the title into the being-tapped state, so that state must be let
    // through too, or the release would never be read.
    return !saveDataVIroMana->itemHikitugiInit || (state != kTitleTappable && state != kTitleBeingTapped);
}

void FirstLoad::readTap(const platform::InputState& input) {
    for (const platform::Touch& touch : input.touches) {
        followPointer(touch.phase == TouchPhase::Began, touch.phase == TouchPhase::Ended,
                      platform::isOverWidget(touch.position));
    }
    // Read only when there are no touches, so that a finger also reported as the primary pointer
    // isn't followed twice.
    if (input.touches.empty() && (input.primary.pressed || input.primary.released)) {
        followPointer(input.primary.pressed, input.primary.released,
                      input.canceled || platform::isOverWidget(input.pointer));
    }
}

void FirstLoad::followPointer(bool pressed, bool released, bool overWidget) {
    // A release counts only after a press seen here, so lifting a finger that went down while taps
    // were blocked does nothing.
    if (overWidget || (released && mouseDownnum != Tap::Pressed)) {
        mouseDownnum = Tap::Idle;
        TitleMana::SetTitleType(kTitleTappable);
    } else if (released) {
        mouseDownnum = Tap::Complete;
    } else if (pressed && mouseDownnum != Tap::Complete) {
        mouseDownnum = Tap::Pressed;
        TitleMana::SetTitleType(kTitleBeingTapped);
    }
}

void FirstLoad::fadeOut() {
    // Leaving AwaitingTap stops onFrame from reading taps, so the fade can't start twice.
    enter(Mode::FadingOut);
    mouseDownnum = Tap::Idle;
    TitleMana::SetTitleType(kTitleBusy);

    const FisrtStartSceenCamera& art = *fisrtStartSceenCamera;
    platform::AudioSource& tune = *art.opAS;
    // The lambdas outlive this call. `tune` is a reference, so they reach the audio source itself
    // and not a local.
    platform::tweenValue(
        tune, [&tune] { return tune.volume(); }, [&tune](float v) { tune.setVolume(v); }, 0.0f, kMusicFadeTime)
        .play();
    platform::tweenAlpha(*art.loadCanvasGroup, 0, kCanvasFadeTime).play();
    art.screenOverRideWall->StartTitleScene_GameScene(kTransitionTime);
    after(
        kTransitionTime, [this] { startGame(); }, platform::TimeBase::Real);
}

void FirstLoad::startGame() {
    game->setActive(true);
    node().destroy();
    loadCanmpas->destroy();
    ads->setActive(true);
    enter(Mode::Started);

    mainC->gameCameraC->setEnabled(true);
    fisrtStartSceenCamera->bgm1->setEnabled(true);
    fisrtStartSceenCamera->bgm2->setEnabled(true);
    BackendGameMana::IfLogin();
}
