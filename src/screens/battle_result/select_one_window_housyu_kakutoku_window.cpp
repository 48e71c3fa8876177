/*
 * Fills and opens the result window of a timed battle, then hands control on through yesFunc when
 * it closes. The fixed captions are set on the first opening, the results on each call.
 */
#include "screens/battle_result/select_one_window_housyu_kakutoku_window.h"

#include <fmt/format.h>

#include <utility>

#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "play/hub/main_tuch_check.h"

void SelectOneWindow_HousyuKakutokuWindow::openTimeRankingRes(std::string_view title, int floor, int rank,
                                                              std::string_view nextLeague, std::string_view reward) {
    Open();
    titleText->setText(L::g("結果"));
    buttonText->setText(L::g("閉じる"));
    resTitleText->setText(title);
    resFloorText->setText(textOf(floor));
    resRankText->setText(fmt::format("{}%", rank));
    resLeagueText->setText(nextLeague);
    resSetumeiRtx->setText(fmt::format("<size=115%>{}</size>\n{}", L::gRtx("獲得報酬"), reward));
    timeRankingResWindowObj->setActive(true);
    // Height comes first: the window becomes 500 high and 546 wide.
    settingWH(500, 546);
}

void SelectOneWindow_HousyuKakutokuWindow::Open() {
    WinActiveTrueAndEscape();
    MainTuchCheck::inst->AddNotTouchObj(node());
    if (std::exchange(isInit, true)) return;

    // The order must match textLabelList, which is filled by index.
    constexpr std::array kCaptions{"記録", "順位", "リーグ"};
    for (std::size_t i = 0; i < kCaptions.size(); ++i) textLabelList[i]->setText(L::g(kCaptions[i]));
}

void SelectOneWindow_HousyuKakutokuWindow::Close() {
    WinActiveFalse();
    timeRankingResWindowObj->setActive(false);
    // Comes last, so the callback finds the result panel already hidden. It stays set and runs
    // again at the next Close unless replaced.
    if (yesFunc) yesFunc();
}

void SelectOneWindow_HousyuKakutokuWindow::settingWH(float height, float width) const {
    windowRTF->rect().setSizeDelta({width, height});
}
