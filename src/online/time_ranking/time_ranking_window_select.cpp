/*
 * Fills the window in which a timed battle is picked, and passes its buttons on to `mana`. Opening
 * activates the window, writes the fixed texts, and ends in `visiUPD`, which can also be called
 * alone to refresh the league and the best results.
 */
#include "online/time_ranking/time_ranking_window_select.h"

#include <fmt/format.h>

#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "online/time_ranking/time_ranking_mana.h"
#include "online/time_ranking/time_ranking_window_housyu.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "screens/widgets/button_w.h"

namespace {

// For 10 this gives the text for 制限時間, a colon, the number, and the text for 分.
std::string runLength(int minutes) {
    return fmt::format("{}:{}{}", L::g("制限時間"), minutes, L::g("分"));
}

std::string noBest() {
    return L::g("最高") + " -%(-)";
}

}  // namespace

void TimeRankingWindow_select::Open() {
    WinActiveTrueAndEscape();
    openRankingSelect();
}

void TimeRankingWindow_select::Close() {
    WinActiveFalse();
    // `mana` is told last, when the window is already inactive.
    mana->closeSelect();
}

void TimeRankingWindow_select::BUTTON_start1MRanking() {
    // The two start buttons differ only in the number they pass on: 0 here, 1 for the other.
    mana->timeRankingStartPlay(0);
}

void TimeRankingWindow_select::BUTTON_start2MRanking() {
    mana->timeRankingStartPlay(1);
}

void TimeRankingWindow_select::BUTTON_housyu1MRanking() {
    mana->housyuWindow->openWindow();
}

void TimeRankingWindow_select::openRankingSelect() {
    const std::string offset = VKRTime::getTimeZoneOffSet();
    titleText->setText(L::g("時間制限バトル"));
    setumeiText->setText(L::g("時間制限内で最上階を競う") + "\n" + L::g("順位に応じて、報酬を") + "\n" +
                         L::g("報酬獲得時間") + " " + offset + "\n" + L::g("更新時間") + " " + offset + "\n" +
                         L::g("報酬は未実装です") + L::g("アップデートで追加します"));
    sankaSetumei1Text->setText(L::g("参加するバトルを選んでください"));
    sankaSetumei2Text->setText(L::g("更新時間まで、違うバトルに参加することができません。"));
    // The text is filled in, but its node is switched off, so opening the window does not show it.
    sankaSetumei2Text->node().setActive(false);
    seigen10Title->setText(runLength(10));
    seigen20Title->setText(runLength(20));
    for (ButtonW* start : {seigen10SankaButton, seigen20SankaButton}) start->buttonText->setText(L::g("参加"));
    for (ButtonW* reward : {seigen10HousyuButton, seigen20HousyuButton}) reward->buttonText->setText(L::g("報酬"));
    seigen20Mizissou->setText(L::g("未実装") + "\n" + L::g("アップデートで追加します"));
    visiUPD();
}

void TimeRankingWindow_select::visiUPD() {
    leagueText->setText(mana->getLeaguStr());
    // A rank of 0 stands for no result yet. Rank 12 on floor 34 gives "12%(34" and the word for
    // floor, after the word for best.
    seigen10Setumei->setText(mana->best10Rank != 0 ? fmt::format("{} {}%({}{})", L::g("最高"), mana->best10Rank,
                                                                 mana->best10Floor, L::g("階"))
                                                   : noBest());
    // No stored result feeds this line, so it keeps the placeholder.
    seigen20Setumei->setText(noBest());
}
