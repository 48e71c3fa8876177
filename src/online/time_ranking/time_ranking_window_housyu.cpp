/*
 * Draws the reward window: today's floor and rank, the notices and the reward table of the
 * player's league. visiUPD works out what is visible from the day numbers in TimeRankingMana and
 * is called again after each change of the figures. The rankUpdate functions write the floor and
 * rank texts, first as loading and then from the server's reply. The window keeps no state of its
 * own beyond its labels.
 */
#include "online/time_ranking/time_ranking_window_housyu.h"

#include <fmt/format.h>

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "online/time_ranking/t_rank_tool.h"
#include "online/time_ranking/time_ranking_mana.h"
#include "online/time_ranking/time_ranking_network_mana.h"
#include "online/time_ranking/time_ranking_window_select.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "play/hub/main_tuch_check.h"
#include "screens/framework/android_escape_func.h"
#include "screens/widgets/button_w.h"

namespace {

constexpr std::string_view kFiveBlanks = "     ";

std::string loadingText() {
    return "<size=24>" + L::g("読込中です") + "...</size>";
}

std::string ruleLine(std::string_view text) {
    return L::g("■") + std::string(text);
}

void show(platform::Label* label, bool shown) {
    label->node().setActive(shown);
}

}  // namespace

void TimeRankingWindow_housyu::onStart() {
    constexpr std::array kCaptions{"最高", "順位", "順位", "報酬"};
    // The captions are matched to the scene's labels by position, so the two orders must stay the
    // same.
    for (std::size_t i = 0; i < kCaptions.size(); ++i) labelTextList[i]->setText(L::g(kCaptions[i]));
    // The percentile column is the same for all leagues and is filled once; visiUPD refills the
    // reward column beside it.
    zyuniListRtx->setText(mana->timeRankingHousyuMana.GetZyuniListStr());
}

void TimeRankingWindow_housyu::openWindow() {
    node().setActive(true);
    AndroidEscapeFunc::AddEscapeFunc(node(), [this] { BUTTON_close(); });
    MainTuchCheck::inst->AddNotTouchObj(node());
    visiUPD();
    // Comes last and puts the rank back to loading, so an old percentile is not shown as current
    // while the refresh runs.
    setFixedTexts();
}

void TimeRankingWindow_housyu::setFixedTexts() {
    std::string promotion = L::g("[0]%以上でランクが上がります。");
    // This number repeats TimeRankingResultMana::kPromotion; a change to one needs the other. A
    // translation without "[0]" is left unchanged.
    if (const auto at = promotion.find("[0]"); at != std::string::npos) promotion.replace(at, 3, "30");
    tyuuiSetumeiText->setText(ruleLine(L::g("報酬獲得時間") + " " + VKRTime::getTimeZoneOffSet()) + "\n" +
                              ruleLine(promotion) + "\n" + ruleLine(L::g("1日参加しないとランクが下が")) + "\n" +
                              ruleLine(L::g("報酬は兵士スキル実装時に変更する予定で")));
    tyuui3->setText(L::g("データの取得に失敗") + "\n" +
                    L::g("ランキングは終了するまで、インターネットに接続してください。"));
    zyuniText->setText(loadingText());
}

void TimeRankingWindow_housyu::BUTTON_close() {
    AudioMana::ok();
    node().setActive(false);
    // Undoes the registration made in openWindow, so that the escape key no longer acts on a
    // closed window.
    AndroidEscapeFunc::RemoveEscapeFunc(node());
}

void TimeRankingWindow_housyu::rankUpdate_fast(int floor) {
    // -1 means that no new floor is known, and the text on show stays.
    if (floor != -1) bestFloorText->setText(fmt::format("{}", floor));
    zyuniText->setText(loadingText());
    visiUPD();
}

void TimeRankingWindow_housyu::rankUpdate_fromNet(int floor, int percentile) {
    bestFloorText->setText(fmt::format("{}", floor));
    zyuniText->setText(fmt::format("{}%", percentile));
    visiUPD();
}

// Sets the state without a record: the notice is on and both titles are off. visiUPD starts from
// it and reverses it when there is a record.
void TimeRankingWindow_housyu::notKiroku() {
    show(tyuui2, true);
    show(bestFloorTitleText, false);
    show(zyuniTitleText, false);
}

void TimeRankingWindow_housyu::visiUPD() {
    notKiroku();
    show(tyuui1, false);
    // Uses the device's day. With today 101, a last start on day 100 gives the notice with the
    // entry conditions. A start on 101 gives the short notice until a floor is sent, after which
    // lastEndBattleDayID is 101 as well and the floor and rank titles appear.
    const int today = TRankTool::getDayID(VKRTime::getNowTime());
    if (today != mana->startBattleDayID) {
        tyuui2->setText(L::g("今日の記録はまだ") + "\n" + L::g("時間制限バトルは新ダンジョンで") + "\n" +
                        L::g("170階以上必要です"));
    } else if (mana->lastEndBattleDayID == mana->startBattleDayID) {
        show(tyuui2, false);
        show(bestFloorTitleText, true);
        show(zyuniTitleText, true);
    } else {
        tyuui2->setText(L::g("今日の記録はまだ"));
    }

    const std::string league = mana->getLeaguStr();
    titleText->setText(fmt::format("{}:10{}{}{}", L::g("制限時間"), L::g("分"), kFiveBlanks, league));
    housyuItiranTitleText->setText(L::g("報酬") + std::string(kFiveBlanks) + league);
    // Stays visible until a later send gets an answer that clears the flag.
    show(tyuui3, mana->timeRankingNetworkMana->sendTimeingNetField());
    housyuListRtx->setText(mana->timeRankingHousyuMana.GetHousyuListStr(mana->myLeague));
    // Joining is not offered during a run or while the select window is open, as the battle is
    // then already being entered.
    sankaButton->node().setActive(!mana->timeRankingON && !mana->selectWindow->node().active());
}
