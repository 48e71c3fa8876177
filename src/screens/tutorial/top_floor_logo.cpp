/*
 * Shows a sign in the tower once the best floor is high enough, and opens the closing message when
 * it is tapped. OnMyTopFloor places the sign and fades it in; from then on onFrame follows the
 * press and takes the sign away if the record no longer qualifies. A tap counts only if press and
 * release both pass IsHIT.
 */
#include "screens/tutorial/top_floor_logo.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "foundation/text/l.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/label.h"
#include "platform/time/tween.h"
#include "play/camera/game_camera.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/floors/tower.h"
#include "play/hub/main_tuch_check.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/verasion_mana.h"
#include "screens/messages/overload_window_mana.h"

using platform::Color;
using platform::Vec2;

namespace {

constexpr int kLastFloor = EnemyFloorManager::zissouFloor_okFloor;
// The height is 20 units short of three floors above kLastFloor * kFloorHeight.
constexpr Vec2 kPlace{0, (kLastFloor + 3) * kFloorHeight - 20};
constexpr float kHitRadius = 125;

constexpr Color kShown{1, 1, 1, 0.85f};
constexpr Color kPressed{0.5f, 0.5f, 0.5f, 0.85f};

// One floor less than kLastFloor is enough: if that were 100, a best floor of 99 would do.
bool hasReachedTop() {
    return DataVIro81Wrapper::bestFloor() >= kLastFloor - 1;
}

void showClosingMessage() {
    const auto line = [](int number) { return L::gRtx(fmt::format("TopFloorMessage{}", number)); };
    const std::string text = fmt::format(
        "<size=120%>{}</size><size=35%>\n\n</size><size=95%>{}</"
        "size>\n{}\n{}<size=85%>\n\n\n{}\n{}<size=80%>\n\n{}\n{}",
        line(1), L::fill(line(2), fmt::format("Ver {}", VerasionMana::currentVar)),
        L::fill(line(3), L::gRtx("Quenvale")), line(4), line(5), line(6), line(7), line(8));

    CommonPopWindow& window =
        OverloadWindowMana::inst->ComMesageButton1(L::gRtx("最上階") + "!", text, L::gRtx("閉じる"));
    window.SetTextSize(22);
    window.SetWH(580, 560);
    window.mainText->setAlign(platform::Align::Center);
}

}  // namespace

void TopFloorLogo::OnMyTopFloor() {
    // Further calls while the sign is up end here, so the fade does not start again.
    if (isOnMyTopFloor || !hasReachedTop()) return;
    isOnMyTopFloor = true;
    if (L::getContry() != L::kJapanese) sr->setSprite(engSP);

    node().setPosition(kPlace);
    node().setActive(true);
    sr->setColor(kShown.withAlpha(0));
    platform::tweenAlpha(*sr, kShown.a, 1.5f).play();
}

// The distance is measured in the world, not on the screen, so kHitRadius is in world units and
// the hit area moves with the camera.
bool TopFloorLogo::IsHIT() const {
    const Vec2 pointer = platform::Input::state().pointer;
    if (!MainTuchCheck::inst->IsGameTouch() || MainTuchCheck::IsSkillButtonTouch(pointer)) return false;
    return glm::distance(gameCamera->gameCamera->screenToWorld(pointer), Vec2{node().position()}) < kHitRadius;
}

void TopFloorLogo::onFrame() {
    if (!hasReachedTop()) return hide();

    const platform::InputState& input = platform::Input::state();
    if (input.primary.pressed && IsHIT()) {
        isPressHIT = true;
        sr->setColor(kPressed);
    } else if (input.primary.released && std::exchange(isPressHIT, false)) {
        // The colour comes back after any press that began on the sign, even if the finger slid
        // off or the input was cancelled; the message needs more than that.
        sr->setColor(kShown);
        if (!input.canceled && IsHIT()) showClosingMessage();
    }
}

void TopFloorLogo::hide() {
    // Clearing isOnMyTopFloor lets OnMyTopFloor show the sign again later.
    isOnMyTopFloor = isPressHIT = false;
    node().setActive(false);
}
