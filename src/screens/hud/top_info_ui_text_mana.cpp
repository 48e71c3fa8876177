/*
 * Keeps the top bar's counters up to date. The counts are written as soon as they are set, but the
 * coins roll: `onFrame` moves the shown number towards the one behind `tcoinVKR` in steps.
 * `SetBestFloor` reaches beyond its label, to the active floors, the launch bonus and at times a
 * delayed save, and `SetHuinTimes` ends in it too.
 */
#include "screens/hud/top_info_ui_text_mana.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/text/l.h"
#include "foundation/text/vkr_ext.h"
#include "foundation/util/vkr_color.h"
#include "platform/text/label.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace {

constexpr float kRollPeriod = 0.03f;
/// The share of the gap that a step of the roll closes.
constexpr double kRollShare = 0.7;

// High floors are worth a save of their own, though not every one of them.
constexpr int kFirstSavedFloor = 50;
constexpr int kSavedFloorStep = 5;
constexpr float kFloorSaveDelay = 8;

}  // namespace

void TopInfoUITextMana::SetHeroTimes(int times, int syoukan) {
    HeroTimesText->setText(fmt::format("{}/{}", times, syoukan));
    HeroTimesText->setColor(times >= syoukan ? VKRColor::cFF2D54FF : VKRColor::c1111);
}

void TopInfoUITextMana::SetSoldierTimes(int times) {
    if (times >= 0) SoldierTimesText->setText(VKRExt::GetCharA_Num(times));
}

void TopInfoUITextMana::SetBestFloor(int times) {
    if (times < 0) return;
    BestFloorText->setText(VKRExt::GetCharA_Num(times));
    tBestFloor = times;

    enemyFloorMane->updateActiveFloorMinAutoSet();
    mainC->kidouBounusSetFloor(times);
    // Floors 50, 55 and 60 ask for a save, 53 does not.
    if (times >= kFirstSavedFloor && times % kSavedFloorStep == 0) {
        DataVIro81::inst().DelaySAVE_IFNotTime(kFloorSaveDelay);
    }
}

void TopInfoUITextMana::SetHuinTimes(int times) {
    // An unchanged count also skips the floor update below.
    if (times < 0 || times == tempHuinTimes) return;
    HuinTimesText->setText(VKRExt::GetCharA_Num(times));
    tempHuinTimes = times;
    SetBestFloor(DataVIro81Wrapper::bestFloor());
}

BigDoubleVKR TopInfoUITextMana::rolled(BigDoubleVKR shown, const BigDoubleVKR& target) {
    // Settled first, because the next line changes `shown` in place.
    const bool rising = shown < target;
    // The gap is worked out on a copy, as `mainasu` changes its own object. From 100 towards 200
    // the gap is -100, so `shown` becomes 170, and the extra 1 makes it 171.
    shown.mainasu(BigDoubleVKR(shown).mainasu(target).kakeru(kRollShare));
    // The extra 1 lets the roll arrive instead of creeping ever closer, and the clamp keeps it
    // from passing the target.
    return rising ? std::min(shown.plu(1), target) : std::max(shown.mainasu(1), target);
}

void TopInfoUITextMana::onFrame() {
    coinUpdateTime += platform::Clock::frameTime();
    if (coinUpdateTime <= kRollPeriod) return;
    coinUpdateTime = 0;

    // Nothing is written before a coin value has been set, or once the roll has arrived.
    if (!tcoinVKR || tcoindispleyVKR == *tcoinVKR) return;
    tcoindispleyVKR = rolled(tcoindispleyVKR, *tcoinVKR);
    CoinText->setText(L::Tani(tcoindispleyVKR));
}
