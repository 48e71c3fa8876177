/*
 * Draws the parts of a soldier row that go beyond the shared level-up row: the spawn time, its
 * preview, the fitted titles and the button's shape. showStats and showPreview first let
 * LevelUpContent write the common figures and then add the time. The detail button leads through
 * the list to its window.
 */
#include "screens/lists/soldier_list_content.h"

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progression/stats/data_my_prame.h"
#include "screens/lists/list_soldier_content_mane.h"
#include "screens/lists/row_text.h"
#include "screens/lists/soldier_detail_window.h"
#include "screens/lists/ui_scroll.h"

using platform::Vec2;

namespace {

void moveRight(platform::Node& node, float distance) {
    node.setLocalPosition(Vec2{node.localPosition()} + Vec2{distance, 0});
}

}  // namespace

void SoldierListContent::onStart() {
    textTitleATK->node().setScale(Vec2{L::LZ(1, -0.02f, 0.02f, 0, 0, 0, 0, -0.21f), 1});
    textTitleSPEED->node().setScale(Vec2{L::LZ(0.9f, 0.1f, -0.1f, 0, 0, -0.05f, -0.065f, 0.11f), 1});
    textTitleATK->setText(L::gRtx("攻撃力"));
    textTitleSPEED->setText(L::gRtx("移動速度"));
    textTitleAddTime->setText(L::gRtx("出現速度n"));
    if (L::getContry() != L::kJapanese) {
        // These moves are relative, so running them again would push the icon and the cost further
        // right each time.
        moveRight(lvupCoinImageIcon->node(), 6);
        moveRight(textCost->node(), 10);
    }
}

void SoldierListContent::showStats(const dataMyPrame& now) const {
    LevelUpContent::showStats(now);
    textAddTime->setText(RowText::seconds(now.addTime));
    // Clears the gain that an earlier showPreview may have left.
    textPAddTime->setText("");
}

void SoldierListContent::showPreview(const dataMyPrame& now, const dataMyPrame& next) const {
    LevelUpContent::showPreview(now, next);
    textPAddTime->setText(
        RowText::gain("-" + RowText::seconds(now.addTime - next.addTime), now.addTime != next.addTime));
}

void SoldierListContent::SetButtonPos_Text(int lv) const {
    showBulkSteps(BulkSteps::ofSoldier(lv));
    shapeMainButton(isDirectLevelUp() ? ButtonShape{.height = 76, .y = -6} : ButtonShape{.height = 100, .y = -29});
}

void SoldierListContent::BUTTON_Detail() const {
    AudioMana::ok();
    // A row can be given another kind by itemUpdate, so the kind is looked up at the click and not
    // stored.
    const int kind = listSoldierContentMane->uiScrollC->getContentIDFromListID(scrollListID);
    listSoldierContentMane->soldierDetailWindow->Open(kind);
}
