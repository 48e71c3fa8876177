/*
 * Turns touches, the wheel and double taps into one height, that of the node. A frame reads the
 * touches first: a drag replaces globalDY, the wheel adds to it, and without a drag it fades, so a
 * released view glides on at its last step. Dragging, gliding, jumping and loading all go through
 * moveTo, which keeps the height in bounds. During a jump a tween drives the height and onFrame
 * leaves it alone, though touches are still followed.
 */
#include "play/camera/game_camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/device/app_touch_util.h"
#include "foundation/screen/screen_mana.h"
#include "foundation/util/transform_extension.h"
#include "platform/render/camera.h"
#include "platform/time/tween.h"
#include "play/backdrop/back_anime_thread.h"
#include "play/backdrop/landscape.h"
#include "play/effects/game_camera_reset_anime.h"
#include "play/floors/tower.h"
#include "play/hub/main_tuch_check.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"
#include "screens/lists/bottom_main_list_window_mana.h"

using platform::Clock;
using platform::Vec2;

namespace {

constexpr std::string_view kOldHeightKey = "gameCameraPosY";

/// In device pixels.
constexpr float kDragThreshold = 26;
/// The share of its speed that a glide loses, per second.
constexpr float kFriction = 4;
constexpr float kSlowestGlide = 0.01f;
/// A glide of this speed covers one floor.
constexpr float kSpeedPerNotch = kFloorHeight * kFriction / Clock::kFramesPerSecond;

/// How fast the view comes down when a list opens near the top, in world units a second: a floor in a fifth of a
/// second.
constexpr float kSinkSpeed = kFloorHeight * 5;

constexpr int kFewestFloorsToJump = 4;
// Presses less than about 28 apart count as one spot, since 28 squared is 784.
constexpr float kDoubleTapSquaredDistance = 800;
constexpr double kDoubleTapSeconds = 0.35;

float bestFloor() {
    return static_cast<float>(DataVIro81Wrapper::bestFloor());
}

// The old key is a fallback for an unset slot and is deleted once read, so the height lasts only
// if it is then saved into the slot.
float takeSavedHeight() {
    const double saved = DataVIro81Wrapper::getPto15(Pto15Slot::kCameraHeight);
    if (saved != kSlotNotSet) return static_cast<float>(saved);

    const float old = VaultLoad::LoadFloat(0, kOldHeightKey);
    VaultLoad::Delete(kOldHeightKey);
    return old;
}

}  // namespace

std::optional<float> GameCamera::Finger::moveTo(float y) {
    const float last = std::exchange(tMousePos, y);
    // The first report after the press becomes the origin of the threshold, so the way from the
    // press to it does not count as straying.
    if (tTouchOn == State::Pressed) {
        tMouseFirstPos = y;
        tTouchOn = State::Held;
    }
    // Dragging lasts until the finger lifts, even if it comes back to its origin. The first step
    // covers the way since the last report, not the whole stray, so the view does not leap.
    if (std::abs(y - tMouseFirstPos) * ScreenMana::ScreenRate_x > kDragThreshold) tTouchOn = State::Dragging;
    if (tTouchOn != State::Dragging) return std::nullopt;
    return (last - y) * ScreenMana::ScreenRate_x;
}

float GameCamera::height() const {
    return node().localPosition().y;
}

float GameCamera::GetWariaiY() const {
    return (height() - kLowest) / (bestFloor() * kFloorHeight - kLowest);
}

bool GameCamera::cameraInY(Vec2 screenPoint) const {
    const float y = gameCamera->worldToViewport(gameCamera->screenToWorld(screenPoint)).y;
    return y >= 0 && y <= 1;
}

void GameCamera::saveAllSaveFunc() const {
    DataVIro81Wrapper::setPto15notSave(Pto15Slot::kCameraHeight, height());
}

void GameCamera::onStart() {
    // moveTo also bounds what was saved. A height that is not a number passes its min but loses to
    // kLowest in its max, because comparisons with it are false.
    moveTo(takeSavedHeight());
    // Enabled after the height is set, since the clouds are scattered around it.
    backAnime_Thread->init();
}

void GameCamera::onFrame() {
    resetAnime->UPD();

    const bool touchable = MainTuchCheck::inst->IsGameTouch();
    // Read before the check below, because a press may start a jump, which owns the height from
    // then on.
    const std::optional<float> drag = touchable ? readTouches() : std::nullopt;
    if (isTopJumpAnimation) return;

    if (touchable) readWheel();
    // A finger that keeps still gives a drag of 0, which stops the glide.
    if (drag) globalDY = -*drag;
    moveTo(height() - globalDY);
    if (!drag) slowGlide();
}

// Late, since a jump moves the camera after the frame hooks.
void GameCamera::onLateFrame() {
    landscape->follow(height());
}

std::optional<float> GameCamera::readTouches() {
    bool holding = false;
    float lowest = 0, highest = 0;
    for (int i = 0; i < AppTouchUtil::TouchCount(); ++i) {
        const std::optional<AppTouch> touch = AppTouchUtil::GetTouch(i);
        if (!touch) break;
        if (touch->FingerID >= std::ssize(fingers_)) continue;

        Finger& finger = fingers_[touch->FingerID];
        if (touch->Info == TouchInfo::Began) {
            press(finger, touch->Vec2());
        } else if (touch->Info == TouchInfo::Ended || touch->Info == TouchInfo::Canceled) {
            // Back to Up, where moves are ignored until a new press on the field.
            finger = {};
        } else if (finger.tTouchOn != Finger::State::Up) {
            const std::optional<float> step = finger.moveTo(touch->y);
            // A single finger stops the glide even while it keeps still.
            holding = holding || step || AppTouchUtil::TouchCount() == 1;
            lowest = std::min(lowest, step.value_or(0));
            highest = std::max(highest, step.value_or(0));
        }
    }
    if (!holding) return std::nullopt;
    // Fingers moving the same way do not add up, and opposite ones offset each other: steps of 5
    // and 3 give 5, and steps of 5 and -2 give 3.
    return lowest + highest;
}

void GameCamera::press(Finger& finger, Vec2 point) {
    finger = {};
    // The finger stays Up, so a touch that begins on the menu or a list never scrolls the view,
    // wherever it moves.
    if (!cameraInY(point) || MainTuchCheck::IsBottomMenuAndList(point)) return;
    finger = {Finger::State::Pressed, point.y, point.y};
    IfTopJump(point);
}

void GameCamera::readWheel() {
    const platform::InputState& input = platform::Input::state();
    if (input.wheel == 0 || MainTuchCheck::IsBottomMenuAndList(input.pointer)) return;

    const float push = -input.wheel * kSpeedPerNotch;
    // A push against the glide replaces it, so the view turns at once: a glide of 3 and a push of
    // -2 give -2, not 1.
    globalDY = push * globalDY < 0 ? push : globalDY + push;
}

void GameCamera::slowGlide() {
    globalDY -= kFriction * globalDY * Clock::frameTime();
    if (std::abs(globalDY) < kSlowestGlide) globalDY = 0;
}

void GameCamera::IfTopJump(Vec2 screenPoint) {
    if (DataVIro81Wrapper::bestFloor() < kFewestFloorsToJump || isTopJumpAnimation) return;

    // The press is stored before it is tested, so one that fails to complete a double tap can
    // still begin the next.
    const std::optional<Press> last = std::exchange(daburuKurikku, Press{screenPoint, Clock::time()});
    if (!last || Clock::time() - last->time >= kDoubleTapSeconds) return;
    const Vec2 apart = screenPoint - last->point;
    if (glm::dot(apart, apart) < kDoubleTapSquaredDistance && MainTuchCheck::IsTopJump(screenPoint)) jumpToTop();
}

void GameCamera::jumpToTop() {
    isTopJumpAnimation = true;
    // Otherwise the old glide would go on when the jump ends.
    globalDY = 0;

    // The floors still to climb. Fifty of them take 50 * 0.035 * 0.95, about 1.66 seconds; the
    // last factor shortens long flights and stays at 0.3 from 700 floors on.
    const float floors = bestFloor() - GetWariaiY() * bestFloor();
    const float seconds = floors * 0.035f * std::clamp(1 - floors / 1000, 0.3f, 1.0f);
    platform::tweenValue(
        *this, [this] { return height(); }, [this](float y) { moveTo(y); }, highest(), seconds)
        .ease(platform::Ease::OutSine)
        .thenCall([this] { isTopJumpAnimation = false; })
        .play();
}

float GameCamera::highest() const {
    return (bestFloor() - (BottomMainListWindowMana::IsOpen() ? 1.0f : 0.0f)) * kFloorHeight;
}

void GameCamera::moveTo(float height) {
    // When a list opens, highest() drops by a floor. This limit lies just below the current
    // height, so the view slides down over several frames instead of snapping. Once it falls below
    // highest() it has no effect, and the min keeps it from exceeding the top without a list.
    const float sunk = std::min(this->height() - kSinkSpeed * Clock::frameTime(), bestFloor() * kFloorHeight);
    // In this order, so that the ground wins over the top, and also over a damaged height.
    TransformExtension::SetLocalPosY(node(), std::max(kLowest, std::min(height, std::max(highest(), sunk))));
}
