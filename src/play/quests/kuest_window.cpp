/*
 * Shows the quest's next goals, the rewards earned so far, the best floor and the time left. The
 * window does not track the quest itself, so callers pass in the current values. ReInit must come
 * before SetBlock, because it creates the rows that SetBlock fills.
 */
#include "play/quests/kuest_window.h"

#include <fmt/format.h>

#include "foundation/text/l.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "play/hub/main_tuch_check.h"
#include "play/quests/kuest_housyu_block.h"

using platform::Vec2;

// Registers on each opening, because MainTuchCheck forgets its blockers once they are all
// inactive.
void KuestWindow::Open() {
    WinActiveTrueAndEscape();
    MainTuchCheck::inst->AddNotTouchObj(node());
}

// The length is in seconds, so 600 shows as 10. Labels and rows are made only on the first call;
// later ones change just the text and the icon.
void KuestWindow::ReInit(int length, bool veteran) {
    setumeiText->setText(L::fill(L::g("新ダンジョンから10分後、n"), length / 60));
    mainICO->setSprite(veteran ? sp2 : sp1);
    if (!kuestHousyuBlockA.empty()) return;
    writeLabels();
    addRows();
}

void KuestWindow::SetBlock(std::span<const QuestGoal> nextGoals, QuestRewards earned) {
    for (std::size_t row = 0; row < kuestHousyuBlockA.size(); ++row) {
        if (row < nextGoals.size()) {
            kuestHousyuBlockA[row]->show(nextGoals[row]);
        } else {
            // Wipes what a longer list of goals left behind.
            kuestHousyuBlockA[row]->clear();
        }
    }
    getNum[0]->setText(fmt::format("x{}", earned.crystals));
    getNum[1]->setText(fmt::format("x{}", earned.redChests));
}

void KuestWindow::showProgress(int bestFloor, int secondsLeft) {
    numFloorText->setText(fmt::to_string(bestFloor));
    numTimeText->setText(fmt::format("{}:{}", secondsLeft / 60, secondsLeft % 60));
}

void KuestWindow::writeLabels() {
    winTitleText->setText(L::g("クエスト"));
    topFloorLabelText->setText(L::g("最上階"));
    LeftTimeLabelText->setText(L::g("残り時間"));
    rewardLabelText->setText(L::g("報酬"));
    sumGetLabelText->setText(L::g("獲得報酬"));
}

void KuestWindow::addRows() {
    for (int index = 0; index < kRowCount; ++index) {
        KuestHousyuBlock& row = rowParent->instantiate("goal", kuestHousyuBlockP);
        platform::RectTransform& rect = row.node().rect();
        // Counted from the prefab's own place: row 0 stays there, and row 2 sits two pitches
        // lower.
        rect.setAnchoredPosition(rect.anchoredPosition() - Vec2{0, kRowPitch * static_cast<float>(index)});
        if (L::gcountryNum == L::kEnglish) row.housyu->setFontSize(row.housyu->fontSize() - 2);
        kuestHousyuBlockA.push_back(&row);
    }
}
