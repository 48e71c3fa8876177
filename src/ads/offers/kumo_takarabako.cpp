/*
 * Runs the cloud chest through the states in aoTkarabakoStartOk: 0 is idle, 1 waits unseen for a
 * video, 2 is on view. StartBlueBox arms it, onFrame lets it appear once a video is ready and then
 * moves it, and a tap within reach returns it to 0 and opens the offer. While it is armed or on
 * view `on` stays true, which holds back the timer that starts chests.
 */
#include "ads/offers/kumo_takarabako.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_mana_movie_reward_tool.h"
#include "foundation/screen/camrra_script_ext.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/time/clock.h"
#include "screens/main_windows/window_ui_mana.h"

namespace {

using platform::Random;

// Shorter frames add up until they reach this, so follow runs at most once per step.
constexpr float kStepSeconds = 0.01f;
constexpr float kDropHeight = 1800;
/// How far the chest bobs, in world units, and how fast, in radians a second.
constexpr float kBob = 44;
constexpr float kBobSpeed = 0.65f;
constexpr platform::Vec2 kTakenPlace{-2000, 0};

}  // namespace

void KumoTakarabako::onWake() {
    node().setActive(false);
    on = false;
}

void KumoTakarabako::StartBlueBox() {
    if (aoTkarabakoStartOk != 0) return;
    aoTkarabakoStartOk = 1;
    sp->setVisible(false);
    node().setActive(true);
    on = true;
}

void KumoTakarabako::onFrame() {
    if (aoTkarabakoStartOk == 0) return;
    time += platform::Clock::frameTime();
    if (time < kStepSeconds) return;

    if (aoTkarabakoStartOk == 1) {
        if (AdsMana_MovieRewardTool::IsReady(true)) appear();
    } else {
        follow();
    }
}

void KumoTakarabako::appear() {
    setTime = 0;
    aoTkarabakoStartOk = 2;
    view->init();
    // The draws come one by one, in a fixed order, so that a seeded run places the chest the same way every time.
    tx = Random::range(-185.0f, -165.0f);
    ty = Random::range(-80.0f, -40.0f);
    const float left = view->cameraMin.x;
    // Keeps the chest inside a narrow view: with the left edge at -200 the margin is 50 plus the
    // draw, 45 to 60, so tx becomes at least -155.
    const float margin = std::clamp(std::abs(left) * 0.1f, 50.0f, 130.0f) + Random::range(-5.0f, 10.0f);
    tx = std::max(tx, left + margin);
    fy = kDropHeight;
    sp->setVisible(true);
}

void KumoTakarabako::follow() {
    const float cameraY = platform::Camera::main()->node().position().y;
    const float y = cameraY + fy + ty - kBob * std::sin(kBobSpeed * setTime);
    // The fall slows as it nears its end: 1800, 1709, then about 1622.6. The extra 1 lets it reach
    // 0, which the factor alone would only approach.
    if (fy > 0) fy = std::max(fy * 0.95f - 1, 0.0f);
    node().setPosition(platform::Vec3{tx, y, 0});
    setTime += time;
    time = 0;
}

void KumoTakarabako::Tap(platform::Vec2 pos) {
    const platform::Vec3 at = node().position();
    if (glm::distance(pos, platform::Vec2{at.x, at.y}) >= kReach) return;
    // Without this StartBlueBox would return at once and no further chest could come.
    aoTkarabakoStartOk = 0;
    node().setPosition(platform::Vec3{kTakenPlace, 0});
    node().setActive(false);
    on = false;
    windowUIMana->dougaWindowStart();
}
