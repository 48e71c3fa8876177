/*
 * Shows one skill's mode on its button and passes clicks on. UPD stores the incoming mode,
 * recolours the button only when the mode has changed, and rewrites the countdown on each call
 * while the mode has a timer. A click gets through only in 待機中, and hands the ID from Init to the
 * callback, so Init must come before that.
 */
#include "screens/hud/top_ui_skill_button_one.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "foundation/audio/audio_mana.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/time/tween.h"
#include "platform/ui/image.h"
#include "screens/widgets/button_w.h"

using SkillMode = PlayerSkillOne::SkillMode;

namespace {

bool isOwned(SkillMode mode) {
    return mode != SkillMode::Non && mode != SkillMode::未取得;
}

bool hasTimer(SkillMode mode) {
    return isOwned(mode) && mode != SkillMode::待機中;
}

}  // namespace

void TopUI_SkillButtonOne::Init(int skillID, std::function<void(int)> action) {
    PlayerSkillID = skillID;
    buttonAction = std::move(action);
}

void TopUI_SkillButtonOne::UPD(SkillMode mode, float time) {
    // The new mode is stored before showMode reads it. Coming from Non, the button appears ready
    // without the pop.
    if (const SkillMode previous = std::exchange(buttonCurrentMode, mode); previous != mode) {
        showMode();
        if (mode == SkillMode::待機中) showReady(/*pop=*/previous != SkillMode::Non);
    }
    if (hasTimer(mode)) {
        const int seconds = std::max(static_cast<int>(time), 0);
        timeText->setText(fmt::format("{}:{}", seconds / 60, seconds % 60));
    }
}

void TopUI_SkillButtonOne::BUTTON_Click() {
    if (buttonCurrentMode != SkillMode::待機中) return;
    buttonAction(PlayerSkillID);
    AudioMana::ok();
}

void TopUI_SkillButtonOne::showMode() {
    const bool owned = isOwned(buttonCurrentMode);
    const bool usable = owned && buttonCurrentMode != SkillMode::回復中;
    // Clears the old countdown, which would otherwise return with the label.
    timeText->setText({});
    timeText->setEnabled(hasTimer(buttonCurrentMode));
    icoImage->setColor(owned ? platform::kWhite : platform::kBlack);
    buttonW->image()->setColor(usable ? a100 : a50);
    buttonW->setInteractable(usable);
}

void TopUI_SkillButtonOne::showReady(bool pop) {
    platform::Node& button = buttonW->node();
    // A tween still running would overwrite the scale set next.
    platform::killTweens(button);
    button.setScale(1);
    if (!pop) return;
    tweenScale(button, 1.1f, 0.15f)
        .thenWait(0.5f)
        .then(tweenScale(button, 1, 0.5f).ease(platform::Ease::OutSine))
        .play();
}
