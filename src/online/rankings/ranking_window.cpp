/*
 * Ranks the player's records against histograms of all players and turns each place into a stored
 * bonus. Opening the window or choosing a tab runs StartType, which raises the loading curtain and
 * sends the record through that type's own server object. The answer comes back to one of the two
 * RankRes methods, which work out the share of players ahead, store 100 minus that percentage and,
 * if the ranking is still on screen, draw the place. Changed values are only set while the window
 * is open; Close does the saving.
 */
#include "online/rankings/ranking_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "foundation/util/transform_extension.h"
#include "online/floor_times/floor_time_rank_mana.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "play/floors/enemy_floor_manager.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/framework/all_loading_screen.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/widgets/button_w.h"
#include "serverlink/http/vkr_url.h"

using platform::Label;
using platform::Node;
using Histogram = RankingServerMana::Histogram;

namespace {

constexpr const char* kBonusMark = "<sprite=\"VKREmoji\" index=2>";
/// A percentage is shown cut to this many decimals.
constexpr float kPercentSteps = 1000;

int valueSlot(int type) {
    return DataVIro81Wrapper::Sin::RankingVal[static_cast<std::size_t>(type)];
}

// Only for the timed types: subtracting 最速100 makes the index zero-based, so 最速500 reads entry 1.
// For 最上階 the index would be negative and wrap to a huge one.
int milestoneFloor(int type) {
    return FloorTimeRankMana::kMilestoneFloors[static_cast<std::size_t>(type - RankingWindow::最速100)];
}

std::string floorText(int floor) {
    return L::fill(L::gRtx("[0]階"), floor);
}

std::string tabText(int type) {
    return type == RankingWindow::最上階 ? L::gRtx("最上階") : L::gRtx("時間") + "\n" + floorText(milestoneFloor(type));
}

void tell(std::string_view title, std::string_view text, float width) {
    OverloadWindowMana::inst->ComMesageButton1(title, text, L::gRtx("閉じる")).SetWH(width, 380);
}

std::string needsFloorsText() {
    std::string text = L::g("170階以上必要です");
    // The text is shared with the timed battle, which opens at another floor.
    for (std::size_t at = text.find("170"); at != std::string::npos; at = text.find("170", at + 3)) {
        text.replace(at, 3, std::to_string(RankingWindow::kOpeningFloor));
    }
    return text;
}

}  // namespace

// Below the opening floor only the message appears, and the window stays closed. Otherwise the
// bonus total is written from the stored values at once, before any answer.
void RankingWindow::Open() {
    if (DataVIro81Wrapper::bestFloorOrBestFloorSum() < kOpeningFloor)
        return tell(L::g("ランキング"), needsFloorsText(), 600);

    for (int type = 0; type < kTypes; ++type) typeButtons[type]->buttonRtx->setText(tabText(type));
    closeOnSave = false;
    currentType = 最上階;
    SetValSetumei2();
    WinActiveTrueAndEscape();

    // The player's marker waits at the bottom of the bar until showPlace moves it.
    SetLine(*lineMyRTF, 1);
    SetLine(*line25RTF, 0.25f);
    SetLine(*line75RTF, 0.75f);
    StartType();
}

void RankingWindow::Close() {
    WinActiveFalse();
    // An answer still on its way changes the stored value alone, and must not hold the play field up meanwhile.
    hideLoading();
    if (closeOnSave) DataVIro81::inst().SAVE();
}

void RankingWindow::BUTTON_Type(int type) {
    if (type < 0 || type >= kTypes) return;
    // A ranking without a record leaves the one shown in place.
    const int shown = std::exchange(currentType, type);
    // StartType reads currentType, so the new type has to be in place before the call and is put
    // back when it returns false.
    if (!StartType()) currentType = shown;
    AudioMana::ok();
}

// Built on first use and then kept, so each ranking asks through its own object.
RankingServerMana& RankingWindow::serverOf(int type) {
    std::optional<RankingServerMana>& server = _RankingServerMana[static_cast<std::size_t>(type)];
    return server ? *server : server.emplace(*this);
}

bool RankingWindow::StartType() {
    AllLoadingScreen::inst->on();
    isLoading = true;
    if (currentType == 最上階) {
        askBestFloor();
    } else if (!askFastest(currentType)) {
        return false;
    }

    // Uses the setumei1 that the ask method has just built, so it must come after it. The question
    // marks stand until showPlace fills in the numbers, and they remain if the request fails.
    setumeiRtx->setText(fmt::format("{}<size=45%>\n\n<size=82%>{}\n{}???%", setumei1, L::gRtx("ボーナス"), kBonusMark));
    titleText->setText(L::g("ランキング"));
    myNumRtx->setText("???%");
    highlightTab();
    return true;
}

void RankingWindow::askBestFloor() {
    const int v = DataVIro81Wrapper::bestFloorOrBestFloorSum();
    serverOf(最上階).GetRank(std::bind_front(&RankingWindow::RankRes_BestFloor, this), v, 最上階, VKRURL::url_Ranking1,
                             {});
    setumei1 = fmt::format("<size=80%>{}\n</size>{} {}", L::gRtx("現在の記録"), L::gRtx("最上階"), v);
}

// Without a record it returns before setumei1 is touched, so the texts of the ranking on screen
// stay valid.
bool RankingWindow::askFastest(int type) {
    const int v = FloorTimeRankMana::GetFloorTime(type - 最速100);
    if (v <= FloorTimeRankMana::NoDataTime) {
        tell(L::g("ランキング"), L::gRtx("記録がありません"), 580);
        hideLoading();
        return false;
    }
    // The extra fields are shared by all rankings, so they are emptied before this request's own
    // are set.
    RankingServerMana::addData.clear();
    RankingServerMana::addData.set("s_type", "t1");
    RankingServerMana::addData.set("s_time", v);
    serverOf(type).GetRank(std::bind_front(&RankingWindow::RankRes_Fast, this), v, type, VKRURL::url_Ranking2,
                           RankingServerMana::addData);
    setumei1 = fmt::format("<size=80%>{}\n</size><size=97%>{}\n{} - {}{}", L::gRtx("現在の記録"),
                           L::gRtx("最高到達時間"), floorText(milestoneFloor(type)), v, L::gRtx("秒"));
    return true;
}

void RankingWindow::highlightTab() {
    for (ButtonW* tab : typeButtons) tab->offHigh();
    typeButtons[static_cast<std::size_t>(currentType)]->onHigh();
}

// With {10: 2, 20: 4, 30: 1} and v = 20, six of the seven others are at or below; the player makes
// eight, so the result is 6 / 8 = 0.75. An empty histogram gives 0, not -1.
float RankingWindow::GetMyRank(const Histogram* histogram, int v) {
    if (!histogram) return -1;
    std::int64_t everyone = 1;  // The player.
    std::int64_t atOrBelow = 0;
    for (const auto& [key, players] : *histogram) {
        everyone += players;
        if (key <= v) atOrBelow += players;
    }
    return static_cast<float>(atOrBelow) / static_cast<float>(everyone);
}

// Cuts instead of rounding: a share of 0.123456 becomes 12345.6 thousandths, then 12345, and so
// 12.345.
float RankingWindow::topPercentOf(float share) {
    return std::floor(share * 100 * kPercentSteps) / kPercentSteps;
}

// A higher floor is better, so the players ahead are the rest, 1 - below. A share of 0.75 below
// gives a top of 25 %, a stored value of 75 and a bonus of 0.75 %. Players on the same floor count
// as below.
void RankingWindow::RankRes_BestFloor(Histogram* histogram, int v, int type) {
    const float below = GetMyRank(histogram, v);
    if (below < 0) return failed(type);
    const float top = topPercentOf(1 - below);
    SetValData(100 - top, type);
    if (isShowing(type)) showPlace(top, 1 - below);
}

// A shorter time is better, so the share at or below `v` is already the share ahead, and equal
// times count as ahead. The two keys are erased from the caller's histogram itself.
void RankingWindow::RankRes_Fast(Histogram* histogram, int v, int type) {
    // Times of 0 and 1 s can only be records that were never made.
    if (histogram) {
        histogram->erase(0);
        histogram->erase(1);
    }
    const float faster = GetMyRank(histogram, v);
    if (faster < 0) return failed(type);
    const float top = topPercentOf(faster);
    // Must come before showPlace, which reads the bonus text from the stored value.
    SetValData(100 - top, type);
    if (isShowing(type)) showPlace(top, faster);
}

bool RankingWindow::isShowing(int type) const {
    return type == currentType && node().active();
}

// A failed request for a ranking that is no longer on screen passes silently and changes nothing.
void RankingWindow::failed(int type) {
    if (isShowing(type)) Error();
}

// The flag is cleared as it is read, so a second call does nothing, and a curtain this window did
// not raise is left alone.
void RankingWindow::hideLoading() {
    if (std::exchange(isLoading, false)) AllLoadingScreen::inst->off();
}

void RankingWindow::showPlace(float top, float t) {
    myNumRtx->setText(fmt::format("{:.3f}%", top));
    SetLine(*lineMyRTF, t);
    hideLoading();
    SetValSetumei(currentType);
}

void RankingWindow::Error() {
    tell("", L::g("エラー"), 600);
    hideLoading();
}

// `t` runs from 0 at the top to 1 at the bottom. On a bar 400 high, 0.25 gives (0.75 - 0.5) * 400
// = 100 and 1 gives -200; the clamp keeps the marker on the bar.
void RankingWindow::SetLine(Node& marker, float t) {
    const float height = marker.parent()->rect().size().y;
    TransformExtension::SetAnchoredPositionY(marker.rect(), (std::clamp(1 - t, 0.0f, 1.0f) - 0.5f) * height);
}

// An unchanged value returns early, which spares both the save on closing and the recount of the
// items.
void RankingWindow::SetValData(double value, int type) {
    if (DataVIro81Wrapper::GetSin50(valueSlot(type)) == value) return;
    closeOnSave = true;
    DataVIro81Wrapper::SetSin50_NotSave(valueSlot(type), value);
    // The coin formula reads the bonus when the items are counted.
    KakeraParameMane::published()->allItemUpdate();
}

// A stored 75 gives 0.75; a negative value counts as no bonus.
double RankingWindow::bonusOf(double value) {
    return std::max(value / 100, 0.0);
}

void RankingWindow::SetValSetumei(int type) {
    setumeiRtx->setText(fmt::format("{}<size=45%>\n\n<size=82%>{}\n{}{:.2f}%", setumei1, L::gRtx("ボーナス"),
                                    kBonusMark, bonusOf(DataVIro81Wrapper::GetSin50(valueSlot(type)))));
    SetValSetumei2();
}

// The coin bonus is a factor, so 1.025 is shown as 2.50 %.
void RankingWindow::SetValSetumei2() {
    const double total = (EnemyFloorManager::GetRankingBonusCoin() - 1) * 100;
    setumei2Rtx->setText(fmt::format("{}\n{}{:.2f}%", L::gRtx("合計"), kBonusMark, total));
}
