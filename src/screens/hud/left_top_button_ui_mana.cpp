/*
 * Shows, hides and opens the column of waiting bonuses. The `ONOFFCheck` methods read the current
 * state and either play the show animation or hide the button, while the `BUTTON_` methods pass
 * control to the window or bonus behind it. A level-2 gold chest takes two steps: the press opens
 * the front entry of the saved queue but leaves it there, and `BoxGlodLV2Close_FromWindowUIMana`
 * removes it later. Both show animations start from `showClear`, fade the back picture in as a
 * dark shape and then light it up.
 */
#include "screens/hud/left_top_button_ui_mana.h"

#include <algorithm>

#include "foundation/audio/audio_mana.h"
#include "platform/random.h"
#include "platform/scene/node.h"
#include "platform/time/tween.h"
#include "platform/ui/image.h"
#include "play/economy/main_parame_mana.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "progression/items/item_func_extends.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/takarabako_bouns_button.h"
#include "screens/login_bonus/login_bonus_mana.h"
#include "screens/main_windows/window_ui_mana.h"

using platform::Image;
using platform::kWhite;
using platform::Random;

namespace {

// Black without alpha: raising the alpha alone gives a black silhouette, which `lightUp` then
// turns to full colour.
constexpr platform::Color kClear{0, 0, 0, 0};

/// A queued level-2 chest is its target floor times this, plus its seed.
constexpr int kSeedsPerFloor = 1000;
constexpr int kFirstGoldFloor = 100;

bool isShown(const TakarabakoBounsButton& button) {
    return button.node().active();
}

void hide(TakarabakoBounsButton& button) {
    button.node().setActive(false);
}

/// Shows the button with nothing to be seen of it yet.
void showClear(TakarabakoBounsButton& button) {
    button.node().setActive(true);
    for (Image* picture : {button.back, button.ico, button.bikkuri}) {
        // Colour tweens run on the picture and scale tweens on its node, so both are stopped; one
        // left from an earlier showing would go on writing over the new one.
        killTweens(*picture);
        killTweens(picture->node());
    }
    button.back->setColor(kClear);
    button.ico->setColor(kClear);
}

void lightUp(TakarabakoBounsButton& button, float seconds) {
    // The alpha jumps to 1 while the colour is still black, so the icon appears as a dark shape
    // and brightens rather than fading in.
    button.ico->setAlpha(1);
    tweenColor(*button.back, kWhite, seconds).play();
    tweenColor(*button.ico, kWhite, seconds).play();
}

/// Low floors are likelier than those near the target.
int drawGoldFloor(int targetFloor) {
    const float x = Random::value();
    const float y = Random::value();
    // The product of two draws leans towards zero. For target 300, draws of 0.5 and 0.5 give 0.5 *
    // 200 * 0.5 = 50, so floor 150.
    const float above = x * static_cast<float>(targetFloor - kFirstGoldFloor) * y;
    // A target under 100 makes `above` negative, and the result is held at 99 or more: target 60
    // with draws of 0.5 gives 90, which becomes 99.
    return std::max(kFirstGoldFloor + static_cast<int>(above), kFirstGoldFloor - 1);
}

}  // namespace

void LeftTopButtonUIMana::BoxRed_ONOFFCheck() {
    // With nothing waiting the button is hidden at any time, but it is shown only once play has
    // started. Before that, a waiting item leaves the button as it is.
    if (ItemFuncExtends::getNotGetItemTimes() <= 0) {
        hide(*buttonObj_BoxRed);
    } else if (mainC->gameStartOn) {
        OnAnime(*buttonObj_BoxRed);
    }
}

void LeftTopButtonUIMana::BUTTON_BoxRed() {
    if (!mainC->gameStartOn) return;
    if (ItemFuncExtends::getNotGetItemTimes() > 0) {
        AudioMana::ok();
        mainC->mainParaMana->getOnGetItem();
    }
    // Runs also when nothing was waiting, so a button that was out of date goes away. If items are
    // still left, the animation plays again.
    BoxRed_ONOFFCheck();
}

void LeftTopButtonUIMana::BoxGoldLV1_ONOFFCheck() {
    // Reaching the chest's floor exactly is enough.
    if (DataVIro81Wrapper::getGoldItemBestSumFloor() >= nextGoldChestFloor()) {
        OnAnime(*buttonObj_BoxGoldLV1);
    } else {
        hide(*buttonObj_BoxGoldLV1);
    }
}

void LeftTopButtonUIMana::BUTTON_BoxGoldLV1() {
    if (!mainC->gameStartOn) return;
    AudioMana::ok();
    hide(*buttonObj_BoxGoldLV1);
    mainC->windowUIMana->onGoldTakarabakoWindow(nextGoldChestFloor(), 1);
}

void LeftTopButtonUIMana::BoxGoldLV2_ONOFFCheck() {
    if (DataVIro73::inst().boxGoldLV2Stack.empty()) {
        hide(*buttonObj_BoxGoldLV2);
    } else {
        OnAnime(*buttonObj_BoxGoldLV2);
    }
}

void LeftTopButtonUIMana::BUTTON_BoxGoldLV2() {
    const std::vector<int>& queue = DataVIro73::inst().boxGoldLV2Stack;
    if (!mainC->gameStartOn || queue.empty()) return;
    AudioMana::ok();
    hide(*buttonObj_BoxGoldLV2);

    const int entry = queue.front();
    // The generator is shared, so its state is put back below; otherwise all later draws in the
    // game would follow from this chest's seed.
    const Random::State unseeded = Random::state();
    // An entry of 250037 gives seed 37 and target floor 250.
    Random::seed(static_cast<std::uint64_t>(entry % kSeedsPerFloor));
    // The floor is drawn before the window opens, and the window opens before the state is
    // restored, so draws made during that call follow from the seed too. Another draw put in
    // between would change what a queued chest offers.
    mainC->windowUIMana->onGoldTakarabakoWindow(drawGoldFloor(entry / kSeedsPerFloor), 2);
    Random::restore(unseeded);
}

void LeftTopButtonUIMana::BoxGlodLV2Close_FromWindowUIMana() {
    DataVIro73& record = DataVIro73::inst();
    if (record.boxGoldLV2Stack.empty()) return;
    // The front entry is the one that `BUTTON_BoxGoldLV2` opened, so new entries must join at the
    // back. It is erased before the save, so that the stored queue lacks it.
    record.boxGoldLV2Stack.erase(record.boxGoldLV2Stack.begin());
    record.SAVEFAST_boxGoldLV2Stack();
}

void LeftTopButtonUIMana::BoxGreen_ON() {
    // A button that shows already is left alone, so repeated calls do not restart its animation.
    if (!isShown(*buttonObj_BoxGreen)) OnAnime(*buttonObj_BoxGreen);
}

void LeftTopButtonUIMana::BUTTON_BoxGreen() {
    if (!mainC->gameStartOn) return;
    AudioMana::ok();
    hide(*buttonObj_BoxGreen);
    mainC->mainParaMana->loginBonusMana->LoguinBonusOpenCheckStart();
}

void LeftTopButtonUIMana::HoutiKidouBonus_ON() {
    if (!isShown(*buttonObj_HoutiKidouBonus)) OnAnimeFast(*buttonObj_HoutiKidouBonus);
}

void LeftTopButtonUIMana::HoutiKidouBonus_OFF() {
    hide(*buttonObj_HoutiKidouBonus);
}

void LeftTopButtonUIMana::BUTTON_HoutiKidouBonus() {
    AudioMana::ok();
    mainC->KidouBounsFromButton();
    HoutiKidouBonus_OFF();
}

void LeftTopButtonUIMana::TimeLimitRanking_ON() {
    buttonObj_timeLimitRanking->node().setActive(true);
}

void LeftTopButtonUIMana::TimeLimitRanking_OFF() {
    hide(*buttonObj_timeLimitRanking);
}

void LeftTopButtonUIMana::Kuesuto_ON() {
    buttonObj_kuesuto->node().setActive(true);
}

void LeftTopButtonUIMana::Kuesuto_OFF() {
    hide(*buttonObj_kuesuto);
}

void LeftTopButtonUIMana::OnAnime(TakarabakoBounsButton& button) {
    showClear(button);
    // The badge is hidden by scale, not by colour, because it pops up later by growing from 0 to
    // 1.
    button.bikkuri->node().setScale(0);
    const auto finish = [&button] {
        lightUp(button, 0.2f);
        tweenScale(button.bikkuri->node(), 1, 0.4f)
            .ease(platform::Ease::OutBack)
            .delay(0.25f)
            .timeBase(platform::TimeBase::Real)
            .play();
    };
    // The silhouette takes 0.45 s. Then the colours light up in 0.2 s, and the badge waits 0.25 s
    // and grows for 0.4 s, so the whole takes about 1.1 s.
    tweenAlpha(*button.back, 1, 0.45f).thenCall(finish).play();
}

void LeftTopButtonUIMana::OnAnimeFast(TakarabakoBounsButton& button) {
    showClear(button);
    button.bikkuri->setColor(kClear);
    const auto finish = [&button] {
        constexpr float kSeconds = 0.38f;
        lightUp(button, kSeconds);
        tweenColor(*button.bikkuri, kWhite, kSeconds).play();
    };
    // The quick form ends after 0.18 + 0.38 = 0.56 s, with the badge lighting up together with the
    // rest.
    tweenAlpha(*button.back, 1, 0.18f).thenCall(finish).play();
}

int LeftTopButtonUIMana::nextGoldChestFloor() const {
    return EnemyFloorManager::getEnemyDropGoldItemNextFloor(DataVIro81Wrapper::notUserGetGoldItemBestFloor());
}
