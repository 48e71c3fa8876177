/*
 * Draws a hero list row from values handed in, and keeps none of them. showHero and showUpgrade
 * each pick a layout by switching the hero and skill nodes, so a pooled row can change from one to
 * the other. showUpgradePreview replaces only the effect caption and text, so a later showUpgrade
 * is what ends the preview.
 */
#include "screens/lists/hero_list_content.h"

#include <array>

#include "foundation/text/l.h"
#include "foundation/text/vkr_ext.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progression/stats/data_my_prame.h"
#include "progression/stats/skill_parame.h"
#include "screens/lists/row_text.h"

using platform::Color;

namespace {

// By a content's `backColor`: the panel behind the icon, and the whole row.
constexpr std::array backC{Color::rgb(0x90b290), Color::rgb(0x85a4c3), Color::rgb(0xdc9164)};
// A backColor must be 0 to 2: paint looks it up in both arrays with at(), which throws beyond
// that.
constexpr std::array backbackC{Color::rgb(0x69786b), Color::rgb(0x687487), Color::rgb(0xb05e46)};
constexpr int kHeroBackColor = 1;

constexpr float kSmallestDescription = 15;
constexpr float kLockedOptionAlpha = 0.2f;

}  // namespace

// The sizes are changed relative to their current values, so a second call on the same row would
// shrink the text again.
void HeroListContent::applyLanguage() const {
    textLabelATK->setText(L::gRtx("攻撃力"));
    textLabelSPEED->setText(L::gRtx("移動速度"));
    if (L::getContry() == L::kSpanish || L::getContry() == L::kIndonesian) {
        textSetumei->setFontSize(textSetumei->fontSize() - 2);
        textSetumei->setLineSpacing(textSetumei->lineSpacing() - 15);
        textAtai->setFontSize(textAtai->fontSize() - 3);
    }
}

void HeroListContent::SetButtonPos(int k) const {
    // Only the first row, in direct mode, gets the lower shape. The others are given the full
    // shape explicitly, since a pooled row may have been the first row before.
    shapeMainButton(k == 0 && isDirectLevelUp() ? ButtonShape{.height = 86, .y = -8}
                                                : ButtonShape{.height = 100, .y = -39});
}

void HeroListContent::showHero(const dataMyPrame& stats) const {
    hero->setActive(true);
    skill->setActive(false);
    option->setActive(false);
    paint(kHeroBackColor);
    imageIcon->setColor(platform::kWhite);
    textName->setText(L::g("勇者"));
    showStats(stats);
    showBulkSteps(BulkSteps::ofHero(stats.lv));
}

void HeroListContent::showUpgrade(const SkillParame& current) const {
    hero->setActive(false);
    skill->setActive(true);
    option->setActive(current.contentID == ContentId::AutoSeal);
    // Before its first level the option stays visible, but is faded and cannot be pressed.
    optionButton->setInteractable(current.lv > 0);
    optionImage->setAlpha(current.lv > 0 ? 1 : kLockedOptionAlpha);
    paint(current.backColor);
    imageIcon->setColor(current.isHidden() ? platform::kBlack : platform::kWhite);
    textName->setText(current.name);
    textLV->setText(VKRExt::GetCharA_Num(current.lv));

    textSetumei->setText(current.setumei);
    // A description may take the room of an absent effect line, but must not run into one.
    textSetumei->setEllipsis(!current.prmae.empty());
    if (current.prmae.empty()) {
        textSetumei->disableAutoSize();
    } else {
        textSetumei->setAutoSize(kSmallestDescription, textSetumei->fontSize());
    }
    textGenzai->setText(current.prmae.empty() ? "" : L::g("現在"));
    textAtai->setText(current.prmae);
}

void HeroListContent::showUpgradePreview(const SkillParame& next) const {
    // Without an effect text there is no gain to show, and the row stays as showUpgrade left it.
    if (next.prmae.empty()) return;
    textGenzai->setText(L::g("レベルアップ"));
    textAtai->setText(RowText::gain(next.prmae));
}

void HeroListContent::showCondition(const SkillParame& current, bool met) const {
    // The underline and the text share this test, so neither is left behind when a row is reused
    // for an upgrade without a condition.
    const bool shown = current.zyoukeni1 != 0 && !current.isAtMax() && !current.zyouken.empty();
    kasenImage->setVisible(shown);
    textZyouken->setText(shown ? RowText::condition(current.zyouken, met) : "");
}

void HeroListContent::paint(int backColor) const {
    contentImage->setColor(backbackC.at(backColor));
    imageBack->setColor(backC.at(backColor));
}
