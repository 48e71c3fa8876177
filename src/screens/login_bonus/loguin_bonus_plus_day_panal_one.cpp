/*
 * Shows one calendar day: its rewards, its number and its cover. Set and SetDay fill in the
 * contents, rest returns the panel to its plain look, and highlight animates it from there. The
 * window reuses the panels, so each of these must undo what an earlier opening left behind.
 */
#include "screens/login_bonus/loguin_bonus_plus_day_panal_one.h"

#include <fmt/format.h>

#include <utility>

#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/time/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

using platform::TimeBase;

void LoguinBonusPlusDayPanalOne::Set(int d, int lv, int p) {
    rewards = DailyRewards::ofCalendar(d, lv, p);
    // Each count hangs below its icon, so hiding the icons clears the old numbers as well.
    for (platform::Image* icon : icoImageA) icon->node().setActive(false);

    const int chests = rewards.redChests + rewards.goldChests;
    if (chests == 0) return show(kCrystalsAlone, rewards.crystals);
    show(kCrystals, rewards.crystals);
    show(kChests, chests);
    // No calendar day pays both kinds of chest, so one slot serves for both and the sprite tells
    // them apart.
    icoImageA[kChests]->setSprite(rewards.redChests > 0 ? redSp : goldSp);
}

void LoguinBonusPlusDayPanalOne::show(Slot slot, int count) const {
    icoImageA[slot]->node().setActive(true);
    kazuTextA[slot]->setText(fmt::format("x{}", count));
}

void LoguinBonusPlusDayPanalOne::SetDay(int day) {
    if (std::exchange(tDay, day) != day) dayText->setText(L::fill(L::gRtx("[0]日目"), day));
}

void LoguinBonusPlusDayPanalOne::rest(platform::Color back, bool covered) {
    // The tweens must end before the values are set, or a running one would overwrite the scale,
    // colour or alpha.
    killTweens(node());
    killTweens(*backUIImage);
    killTweens(*overUIImage);
    node().setScale(1);
    backUIImage->setSprite(plainSp);
    backUIImage->setColor(back);
    // A rewound streak leaves its covers at alpha 0; without this they would stay invisible when
    // next activated.
    overUIImage->setAlpha(1);
    overUIImage->node().setActive(covered);
}

void LoguinBonusPlusDayPanalOne::highlight() {
    constexpr float kDelay = 0.1f;
    constexpr float kSeconds = 0.5f;
    const auto comeForward = [this] {
        // Comes to the front before growing to 1.3, so that neighbouring days do not overlap it.
        node().moveToFront();
        backUIImage->setSprite(todaySp);
        // Plays on its own, so the colour changes while the sequence goes on to the scaling.
        tweenColor(*backUIImage, platform::kWhite, kSeconds).timeBase(TimeBase::Real).play();
    };
    overUIImage->node().setActive(false);
    platform::Tween()
        .thenWait(kDelay)
        .thenCall(comeForward)
        .then(tweenScale(node(), 1.3f, kSeconds).ease(platform::Ease::InCirc))
        .timeBase(TimeBase::Real)
        .play();
}
