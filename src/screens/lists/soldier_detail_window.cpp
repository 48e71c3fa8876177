/*
 * Fills and runs the detail window of one soldier kind. Open shows the node, registers it with the
 * escape and touch handling, and then writes captions, figures and skill cells in turn.
 * BUTTON_close takes the registrations back before it hides the node. The formula methods turn a
 * kind's factors into a readable calculation that stands beside the finished hit points and
 * attack. The skill cells outlive a closing and are used again for the next kind.
 */
#include "screens/lists/soldier_detail_window.h"

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "play/hub/main_tuch_check.h"
#include "play/units/hero_gra_mane.h"
#include "play/units/soldier_skill_mana.h"
#include "progression/stats/parame_mane.h"
#include "screens/framework/android_escape_func.h"
#include "screens/lists/bottom_main_list_window_mana.h"
#include "screens/lists/row_text.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/widgets/info_item.h"

namespace {

/// " x 150%" for each factor above 1.
std::string percentages(std::initializer_list<float> factors) {
    std::string text;
    for (const float factor : factors) {
        // Rounded down to whole percents, so 1.258 counts as 125. A factor of 1 or less adds
        // nothing to the text.
        if (factor > 1) text += fmt::format(" x {}%", L::Tani(std::floor(factor * 100)));
    }
    return text;
}

}  // namespace

void SoldierDetailWindow::Open(int soldierID) {
    BottomMainListWindowMana::CanvasRefresh();
    node().setActive(true);
    // This and the touch entry below last until BUTTON_close removes them; hiding the node in some
    // other way would leave both registered.
    AndroidEscapeFunc::AddEscapeFunc(node(), [this] { BUTTON_close(); });
    MainTuchCheck::inst->AddNotTouchObj(&node());

    showCaptions();
    showStats(soldierID);
    showSkillCells(soldierSkillMana->GetSkillMaxTimes(soldierID));
}

void SoldierDetailWindow::BUTTON_close() {
    AudioMana::ok();
    MainTuchCheck::inst->RemoveNotTouchObj(&node());
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    node().setActive(false);
}

void SoldierDetailWindow::BUTTON_SkillOpen() const {
    OverloadWindowMana::inst->ComMesageButton1(L::gRtx("兵士スキル"), L::g("クリティカル\n攻撃力UP"), L::gRtx("閉じる"))
        .SetWH(500, 320);
}

std::string SoldierDetailWindow::hpFormula(const SoldierParam2& factors) {
    const std::string multipliers = percentages({factors.kHP2, factors.kHP3});
    // The base appears only together with a multiplier: 200 with factors 1.5 and 1 reads "= 200 x
    // 150%", while 200 with 1 and 1 yields no formula.
    return multipliers.empty() ? "" : "= " + L::Tani(factors.kHP1) + multipliers;
}

std::string SoldierDetailWindow::attackFormula(const SoldierParam2& factors) {
    const std::string base = L::Tani(factors.kATK1);
    const std::string multipliers = percentages({factors.kATK3, factors.kATK4});
    // The added part needs brackets, because the multipliers follow the whole sum: 100, 20 and a
    // factor of 1.5 read as (100 + 20) x 150%. This form is used even without a multiplier. The
    // size tags only make the spaces and the plus sign smaller.
    if (factors.kATK2 > 0) {
        return fmt::format("= (<size=50%> </size>{}<size=80%> + </size>{}<size=50%> </size>){}", base,
                           L::Tani(factors.kATK2), multipliers);
    }
    return multipliers.empty() ? "" : "=" + base + multipliers;
}

void SoldierDetailWindow::showCaptions() const {
    textLStatus->setText(L::gRtx("ステータス"));
    textLSSkile->setText(L::gRtx("兵士スキル"));
    textTATK->setText(L::g("攻撃力"));
    textTSPEED->setText(L::g("移動速度"));
    textSolSkillSetumei->setText(L::g("■") +
                                 L::fill(L::gRtx("兵士スキルは現在[0]です。"), RowText::gain(L::g("未実装"))) +
                                 "\n\u3000" + L::gRtx("(ランキング報酬で取得予定)"));
}

void SoldierDetailWindow::showStats(int soldierID) const {
    const dataMyPrame& stats = parameMane->GetMyLVStat(soldierID);
    textName->setText(stats.soldierParam2->name);
    icoImage->setSprite(heroGraMane->getSoldier(soldierID, HeroGraMane::kIcon));
    textLV->setText(fmt::to_string(stats.lv));
    textHP->setText(L::Tani(stats.hp));
    textATK->setText(L::Tani(stats.atk));
    textSPEED->setText(RowText::speed(stats.speed));
    textKHP->setText(hpFormula(*stats.soldierParam2));
    textKATK->setText(attackFormula(*stats.soldierParam2));
}

void SoldierDetailWindow::showSkillCells(int count) {
    // Only the cells still lacking are made: with 2 present and 5 wanted, k runs from 2 to 4.
    for (auto k = std::ssize(soldierSkillButtonLIst); k < count; ++k) {
        InfoItem& cell = skillCells->instantiate("skill cell", soldierSkillButtonP);
        const platform::Vec3 offset{kSkillCellPitch * static_cast<float>(k), 0, 0};
        // The offset is added to the position the new cell already has, so cell 0 stays there and
        // cell 3 lies 240 further along x.
        cell.node().setLocalPosition(cell.node().localPosition() + offset);
        soldierSkillButtonLIst.push_back(&cell);
    }
    for (int k = 0; InfoItem * cell : soldierSkillButtonLIst) {
        // Surplus cells are hidden, not destroyed, so a kind with more slots can show them again
        // later.
        cell->node().setActive(k++ < count);
        cell->lv->setText("");
    }
}
