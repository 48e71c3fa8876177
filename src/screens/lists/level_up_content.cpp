/*
 * Fills the parts that hero and soldier rows share: stats, the gain of the next level, the price
 * and the level-up buttons. showStats ends a preview that showPreview began. Button states are set
 * separately by SetButtonLVUP, so they can be refreshed without touching the stats.
 */
#include "screens/lists/level_up_content.h"

#include "foundation/text/l.h"
#include "foundation/text/vkr_ext.h"
#include "platform/scene/node.h"
#include "platform/scene/rect_transform.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progression/stats/data_my_prame.h"
#include "screens/lists/row_text.h"

using platform::Vec2;

namespace {

// The levels above which the bulk buttons show. After many resets both show from the second level.
constexpr int kSmallBulkLevel = 10;
constexpr int kLargeBulkLevel = 40;
constexpr int kVeteranResets = 30;

std::string gainText(const BigDoubleVKR& now, const BigDoubleVKR& next) {
    // Only the current value is floored: from 10.7 to 12 the gain is 12 - 10 = 2, not 1.3. The
    // comparison uses the unfloored values.
    return RowText::gain("+" + L::Tani(BigDoubleVKR(next).mainasu(BigDoubleVKR(now).floor())), now != next);
}

}  // namespace

void LevelUpContent::showStats(const dataMyPrame& now) const {
    textLV->setText(VKRExt::GetCharA_Num(now.lv));
    textHP->setText(L::Tani(now.hp));
    textATK->setText(L::Tani(now.atk));
    textSPEED->setText(RowText::speed(now.speed));
    for (platform::Label* preview : {textPHP, textPATK, textPSPEED}) preview->setText("");
}

void LevelUpContent::showPreview(const dataMyPrame& now, const dataMyPrame& next) const {
    textPHP->setText(gainText(now.hp, next.hp));
    textPATK->setText(gainText(now.atk, next.atk));
    textPSPEED->setText(RowText::gain("+" + RowText::speed(next.speed - now.speed), now.speed != next.speed));
}

void LevelUpContent::showOffer(std::string_view title, std::string_view cost) const {
    textLvUpTitle->setText(title);
    textCost->setText(cost);
    lvupCoinImageIcon->setVisible(!cost.empty());
}

void LevelUpContent::showBulkSteps(BulkSteps steps) const {
    textLVUP10->setText(VKRExt::GetCharA_Num_OP(steps.small, true, false));
    textLVUP100->setText(VKRExt::GetCharA_Num_OP(steps.large, true, false));
}

void LevelUpContent::SetButtonLVUP(int lv, int resetTimes, bool buttonOn) const {
    const auto offer = [&](platform::Button& button, int aboveLevel) {
        // With no resets, level 11 shows the small button and level 41 both. From 30 resets on,
        // level 2 shows both. Level 0, as SetOFFButtonLVUP passes, shows neither.
        const bool shown = isDirectLevelUp() && lv > (resetTimes >= kVeteranResets ? 1 : aboveLevel);
        button.node().setActive(shown);
        // A hidden button is disabled too, because the list's click handlers test interactable().
        button.setInteractable(shown && buttonOn);
    };
    offer(*buttonLVUP10, kSmallBulkLevel);
    offer(*buttonLVUP100, kLargeBulkLevel);
    buttonLVUP->setInteractable(buttonOn);
}

void LevelUpContent::shapeMainButton(ButtonShape shape) const {
    platform::Node& button = buttonLVUP->node();
    button.rect().setSizeDelta({button.rect().sizeDelta().x, shape.height});
    button.setLocalPosition(Vec2{button.localPosition().x, shape.y});
}
