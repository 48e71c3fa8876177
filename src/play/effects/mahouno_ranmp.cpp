/*
 * Takes the lamp through rising, dropping, sinking and away, one step a frame, with mahouRanpuTime
 * as the clock of the current mode. The start call draws the number of chests. The end of the rise
 * grants them all together, and the drops that follow only show them, one by one, until the count
 * runs out and the lamp sinks.
 */
#include "play/effects/mahouno_ranmp.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/screen/camrra_script_ext.h"
#include "foundation/util/transform_extension.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "play/economy/main_parame_mana.h"
#include "play/effects/effect.h"
#include "play/hub/main_game.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/main_bottom_ui_mana.h"
#include "screens/hud/main_game_ui.h"
#include "screens/widgets/button_w.h"

using platform::Random;
using platform::Vec2;

namespace {

constexpr int kLeastFloor = 100;
constexpr int kBossInterval = 10;
constexpr int kMostChests = 9;

// In seconds.
constexpr float kTravelTime = 2;
constexpr float kDropInterval = 0.2f;

/// Over the hero tab, but clear of the view's left edge.
float drawLampX(float viewLeft) {
    const float preferred = Random::range(-185.0f, -175.0f);
    const float margin = std::clamp(0.1f * std::abs(viewLeft), 60.0f, 110.0f) + Random::range(-5.0f, 10.0f);
    // With the view's left edge at -200 the margin is 55 to 70, so the lamp stands between -145
    // and -130. With the edge at -400 the preferred place wins.
    return std::max(preferred, viewLeft + margin);
}

}  // namespace

int MahounoRanmp::drawChestCount(int bestFloor, float percent) {
    const float hundreds = static_cast<float>(bestFloor) * 0.01f;
    const float earned = Random::range(1 + 0.1f * hundreds, 0.9f * hundreds) * percent * 0.01f;
    // A best floor of 500 at 100 percent draws between 1.5 and 4.5, which truncates to 1 to 4 and
    // is then raised to at least 2.
    return std::clamp(static_cast<int>(earned), hundreds > 2 ? 2 : 1, kMostChests);
}

int MahounoRanmp::drawChestFloor(int bestFloor) {
    // Integer division drops the last digit: 257 becomes 250, and taking 1 off gives the index
    // 249.
    return Random::range(kLeastFloor, bestFloor) / kBossInterval * kBossInterval - 1;
}

void MahounoRanmp::StartResetAnime_CheckMahouRanpu_FromGameCameraResetAnime() {
    KakeraParameMane& items = *mainC->kakeraParaMana;
    const int bestFloor = DataVIro81Wrapper::bestFloor();
    if (items.GetDataFromIID(ItemId::MagicLamp).lv == 0 || bestFloor < kLeastFloor) return;

    // Kept because the chests' floors are drawn only once the lamp has risen, when the new run is
    // already under way.
    mahouRanpu_bestFloor = bestFloor;
    mahouRanpu_getItemTimes = drawChestCount(bestFloor, items.getPara(ItemId::MagicLamp));
    enter(Mode::Rising);

    view->init();
    TransformExtension::SetPosX(mahouRanpuSR->node(), drawLampX(view->cameraMin.x));
    // Places the lamp low and fully transparent before it is activated, so that it does not appear
    // where it last stood.
    show(0, 0);
    mahouRanpuSR->node().setActive(true);
}

void MahounoRanmp::UPD_FromGameCameraResetAnime() {
    if (mahouRanpuMode == Mode::Away) return;
    if (mahouRanpuMode == Mode::Rising) {
        rise();
    } else if (mahouRanpuMode == Mode::Dropping) {
        drop();
    } else {
        sink();
    }
    mahouRanpuTime += platform::Clock::frameTime();
}

float MahounoRanmp::heightAboveHeroTab(float canvasUnits) const {
    const Vec2 tab = mainC->mainGameUIC->mainBottomUIMana->bottomButton1->node().rect().world().center();
    return view->cameraCmponent->screenToWorld(tab + Vec2{0, canvasUnits * mainC->mainUIRT->scale().x}).y;
}

void MahounoRanmp::show(float risen, float alpha) {
    TransformExtension::SetPosY(mahouRanpuSR->node(), std::lerp(item_mahounoRanpu_y1(), item_mahounoRanpu_y2(), risen));
    // Callers pass more than 1: the rise reaches full alpha after 1.25 s of its 2.
    mahouRanpuSR->setAlpha(std::min(alpha, 1.0f));
}

void MahounoRanmp::enter(Mode next) {
    mahouRanpuMode = next;
    mahouRanpuTime = 0;
}

void MahounoRanmp::rise() {
    if (mahouRanpuTime <= kTravelTime) return show(mahouRanpuTime / kTravelTime, 0.8f * mahouRanpuTime);
    // Has to come before the drops, which count mahouRanpu_getItemTimes down.
    grantChests();
    enter(Mode::Dropping);
    // Sets the interval as already over, so that the first chest falls on the next frame.
    mahouRanpuTime = kDropInterval;
}

void MahounoRanmp::grantChests() const {
    std::vector<int> floors(mahouRanpu_getItemTimes);
    for (int& floor : floors) floor = drawChestFloor(mahouRanpu_bestFloor);
    mainC->mainParaMana->setNotGetItem(floors, false);
}

void MahounoRanmp::drop() {
    show(1, 1);
    if (mahouRanpuTime < kDropInterval) return;

    // The spread narrows as the chests run out, from 11.38 with nine left to 6.9 with one.
    const float spread = 5.5f + 1.4f * (0.6f + 0.4f * static_cast<float>(mahouRanpu_getItemTimes));
    const Vec2 offset{Random::range(-spread, spread), Random::range(-15, 10)};
    mainC->effectC->OnGetItem(Vec2{mahouRanpuSR->node().position()} + offset, 1);
    enter(--mahouRanpu_getItemTimes > 0 ? Mode::Dropping : Mode::Sinking);
}

void MahounoRanmp::sink() {
    const float risen = 1 - mahouRanpuTime / kTravelTime;
    if (risen >= 0) return show(risen, 1.2f * risen);
    mahouRanpuSR->node().setActive(false);
    enter(Mode::Away);
}
