/*
 * Runs the timed battle from the offer, through the optional video and the network time check, to
 * the counted run and its end. The entry flow is a chain of callbacks sharing one stored closing
 * callback, which notStart takes out and runs. The server's reply starts the run and fixes the day
 * it counts for. onFrame then counts down until endTimeRanking hands the floor to the network
 * component or mukouTimeRanking voids the run. The saved day numbers later decide, in isResOK,
 * whether a result may be fetched.
 */
#include "online/time_ranking/time_ranking_mana.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/ads_mana_movie_reward_tool.h"
#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "online/time_ranking/t_rank_tool.h"
#include "online/time_ranking/time_ranking_network_mana.h"
#include "online/time_ranking/time_ranking_result_mana.h"
#include "online/time_ranking/time_ranking_window_housyu.h"
#include "online/time_ranking/time_ranking_window_select.h"
#include "platform/random.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/quests/kuesuto_mana.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_var_iro.h"
#include "save/verasion_mana.h"
#include "screens/framework/android_escape_func.h"
#include "screens/framework/load_back_canvas.h"
#include "screens/hud/main_game_ui.h"
#include "screens/main_windows/window_ui_mana.h"
#include "screens/messages/overload_window_mana.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/http/www_mana.h"
#include "serverlink/time/get_time.h"

namespace {

constexpr std::string_view kTitleKey = "時間制限バトル";

// Seconds into the UTC day. Entry closes after the first and opens again at the second.
constexpr double kEntryCloses = 84600;
constexpr double kEntryOpens = 300;
/// From the start of the entry flow to the question for the network time, in seconds: 0.6 and up to 0.8 more.
constexpr float kEntryDelay = 0.6f;
constexpr float kEntryDelaySpread = 0.8f;
/// A player who has already run today is kept waiting for less.
constexpr float kRepeatEntryDelayScale = 0.1f;
/// The reward window shows for as long before it asks for the network time: 1.2 s and up to 0.8 s more.
constexpr float kRefreshDelay = 1.2f;
constexpr float kRefreshDelaySpread = 0.8f;

struct RunLength {
    int type;
    float seconds;
};
constexpr std::array kRunLengths{RunLength{0, 600}, RunLength{1, 1200}};

// The day by the device clock. startBattleDayID and lastEndBattleDayID come from the server's day,
// so comparing them with this one also depends on the device clock being right.
int deviceDayID() {
    return TRankTool::getDayID(VKRTime::getNowTime());
}

/// Without the sound of a window's own close.
void hide(platform::Node& window) {
    window.setActive(false);
    AndroidEscapeFunc::RemoveEscapeFunc(window);
}

LoadBackCanvas& curtain() {
    return *LoadBackCanvas::inst;
}

/// A local time of day, "23:30:00".
std::string localClock(double unixTime) {
    const auto seconds = static_cast<long long>(std::floor(unixTime + VKRTime::GetTimeZoneOffSetSec()));
    // The second modulo keeps the result in 0 to 86399 for a negative sum as well: -3600 becomes
    // 82800, shown as 23:00:00.
    const long long ofDay = (seconds % 86400 + 86400) % 86400;
    return fmt::format("{:02}:{:02}:{:02}", ofDay / 3600, ofDay / 60 % 60, ofDay % 60);
}

/// The hours around the nearest UTC midnight in which nobody may enter, in local time.
std::string closedHours(double time) {
    // Rounding gives both sides of midnight the same answer: 23:40 rounds up and 00:02 rounds down
    // to one midnight. The range then runs from 1800 s before it to 300 s after it, which a player
    // at UTC+9 sees as 08:30:00 - 09:05:00.
    const double midnight = std::round(time / TRankTool::kDaySeconds) * TRankTool::kDaySeconds;
    return localClock(midnight - (TRankTool::kDaySeconds - kEntryCloses)) + " - " + localClock(midnight + kEntryOpens);
}

std::string maintenanceText(int type) {
    if (type == 0) return L::g("インターネットに接続して") + "\nError 510";
    std::string text = L::g("メンテナンス中です。") + "<size=80%>\n\n" + L::gRtx("以下の問題がある可能性が") + "\n";
    for (const char* key : {"前回のランキングから", "アプリのアップデートがある", "その他"}) {
        text += "・" + L::gRtx(key) + "\n";
    }
    return text;
}

}  // namespace

// The saved state is read before the timer is hidden; no run is counting yet, as timeRankingON
// starts false and has no tag in the save.
void TimeRankingMana::onStart() {
    load();
    showTimer(false);
}

void TimeRankingMana::load() {
    // The keys must match those in save(). Two differ from their fields: resDayID is stored as
    // "notResDayID" and getResultLastEndBattleDayID as "resLEBDayID". Renaming a key would lose
    // the value in existing saves.
    const auto tag = [](std::string_view key) { return VaultVarIro::LoadIntTag(0, kFileID, key); };
    todayBestFloor = tag("todayBestFloor");
    startBattleDayID = tag("startBattleDayID");
    lastEndBattleDayID = tag("lastEndBattleDayID");
    resDayID = tag("notResDayID");
    resOkDayID = tag("resOkDayID");
    // GetLeagueStr indexes with at(), which throws outside 0 to 2, so a bad saved league has to be
    // brought into range here.
    myLeague = std::clamp(tag("myLeague"), kLeagueC, kLeagueA);
    best10Rank = tag("best10Rank");
    best10Floor = tag("best10Floor");
    nextMovieComp = tag("nextMovieComp");
    rankingStartVar = tag("rankingStartVar");
    getResultLastEndBattleDayID = tag("resLEBDayID");
    // A save from before this tag has no best result to trust.
    if (rankingStartVar == 0) best10Rank = best10Floor = 0;
}

void TimeRankingMana::save() const {
    VaultVarIro::SaveTags(
        {
            {"todayBestFloor", todayBestFloor},
            {"startBattleDayID", startBattleDayID},
            {"lastEndBattleDayID", lastEndBattleDayID},
            {"notResDayID", resDayID},
            {"resOkDayID", resOkDayID},
            {"myLeague", myLeague},
            {"best10Rank", best10Rank},
            {"best10Floor", best10Floor},
            {"nextMovieComp", nextMovieComp},
            {"rankingStartVar", rankingStartVar},
            {"resLEBDayID", getResultLastEndBattleDayID},
        },
        kFileID);
}

std::string TimeRankingMana::getLeaguStr() const {
    std::string text = L::g("[0]リーグ");
    // A translation without "[0]" is left as it is; replace() at npos would throw.
    if (const auto at = text.find("[0]"); at != std::string::npos) text.replace(at, 3, GetLeagueStr(myLeague));
    return text;
}

bool TimeRankingMana::isEntryOpen(double time) {
    // The remainder is the time since UTC midnight, and both limits still allow entry: 84600 and
    // 300 pass, 84601 and 299 do not.
    const double intoDay = std::fmod(time, TRankTool::kDaySeconds);
    return intoDay <= kEntryCloses && intoDay >= kEntryOpens;
}

bool TimeRankingMana::isResOK(int dayID) const {
    // Zero means that there is no such day yet. A run sent on day 100 sets lastEndBattleDayID to
    // 100 and resOkDayID to 101, so day 100 is refused and day 101 accepted. Once the result is
    // applied, getResultLastEndBattleDayID is 100 too, and the answer stays false until a run of
    // another day is sent.
    return lastEndBattleDayID != 0 && lastEndBattleDayID < dayID && resOkDayID != 0 && resOkDayID <= dayID &&
           dayID != resDayID && lastEndBattleDayID != getResultLastEndBattleDayID;
}

// The entry flow.

void TimeRankingMana::openRankingWindow_newDungeon(std::function<void()> closeFunc) {
    windowCloseFunc = std::move(closeFunc);
    // The video is offered when the device's day already has a sent run and no unlock is waiting.
    // An unlock that was earned but not yet spent goes straight on.
    if (deviceDayID() != lastEndBattleDayID || nextMovieComp != 0) return openRankingWindow_moveiEnd();

    CommonPopWindow& offer = OverloadWindowMana::inst->ComMesageButton2_EscapeButton2(
        L::g(kTitleKey), L::g("1日に2回以上参加") + "\n" + L::g("動画広告を見ることで解除"), L::gRtx("動画を見る"),
        L::gRtx("参加しない"), [this] { movieStart(); }, [this] { notStart(); });
    offer.SetWH(580, 420);
}

void TimeRankingMana::notStart() {
    // The callback is taken out before it runs, so it cannot run twice, and one that starts a new
    // entry flow can store its own without having it wiped afterwards.
    if (const auto closeFunc = std::exchange(windowCloseFunc, {})) closeFunc();
}

void TimeRankingMana::movieStart() {
    if (!AdsMana_MovieRewardTool::IsReady(true)) {
        // A reset that waits on a flow which has stopped must not come later by surprise.
        windowCloseFunc = {};
        OverloadWindowMana::inst->ComMesageButton1(
            L::g(kTitleKey), L::g("読込中です") + "\n" + L::g("しばらくお待ちください"), L::g("はい"));
        return;
    }
    curtain().Open();
    // The curtain stays up during this check and the video. Each way out has to close it, or the
    // player would be left behind it.
    MainGame::inst->windowUIMana->notNetWarning_syousai([this](int reachable) {
        if (reachable == 0) {
            windowCloseFunc = {};
            return curtain().Close(false);
        }
        AdsMana_MovieRewardTool::Show(
            {},
            [this] {
                windowCloseFunc = {};
                curtain().Close(false);
            },
            [this] { movieClosed(true); }, [this] { movieClosed(false); });
    });
}

void TimeRankingMana::movieClosed(bool rewarded) {
    curtain().Close(false);
    // A video that was closed without a reward ends the flow normally, so the waiting callback
    // runs, unlike after a failure to show it.
    if (!rewarded) return notStart();
    // Saved before the flow goes on, so the unlock outlasts a restart or a failed entry.
    // receiveStartPlay spends it once the server has accepted a run.
    nextMovieComp = 1;
    save();
    openRankingWindow_moveiEnd();
}

void TimeRankingMana::openRankingWindow_moveiEnd() {
    curtain().Open();
    float delay = kEntryDelay + kEntryDelaySpread * platform::Random::value();
    // The repeat wait comes to between 0.06 and 0.14 seconds.
    if (deviceDayID() == lastEndBattleDayID) delay *= kRepeatEntryDelayScale;
    TRankTool::delay(delay, [this] {
        GetTIME::inst->StartFunc({this, &TimeRankingMana::receiveOpenRankingWindow_newDungeon});
    });
}

void TimeRankingMana::receiveOpenRankingWindow_newDungeon(int mode, double time) {
    curtain().Close(false);
    // A true result from CheckRightTime is handled like a failed request: the player is asked to
    // connect and may try again.
    if (mode == GetTIME::kFailed || VKRTime::CheckRightTime(VKRTime::getNowTime(), time)) {
        OverloadWindowMana::inst->ComMesageButton2_EscapeButton2(
            L::g(kTitleKey), L::g("インターネットに接続して") + "\n" + L::g("時間制限バトルに参加しますか"),
            L::g("はい"), L::g("閉じる"), [this] { openRankingWindow_newDungeon(std::exchange(windowCloseFunc, {})); },
            [this] { notStart(); });
        return;
    }

    if (!isEntryOpen(time)) {
        OverloadWindowMana::inst->ComMesageButton1(L::g(kTitleKey),
                                                   L::g("以下の時間は参加できません") + "\n" + closedHours(time),
                                                   L::g("はい"), [this] { notStart(); });
        return;
    }
    // The window is opened before the result is asked for, because that request can fail at once
    // and openMaintenanceWindow then has to hide this window again.
    selectWindow->Open();
    timeRankingResultMana->open_selectWindow(time);
}

void TimeRankingMana::closeSelect() {
    // The waiting callback runs while the select window is still active; the window is hidden
    // afterwards.
    notStart();
    hide(selectWindow->node());
}

// The run.

void TimeRankingMana::timeRankingStartPlay(int runType) {
    // Kept in the member because the length is looked up only when the reply arrives.
    type = runType;
    curtain().Open();
    WWWMana& www = *WWWMana::inst;
    www.POST(
        [self = platform::Handle(this)](const platform::Fields* reply) {
            // The component may be gone by the time the reply comes; the handle then tests false
            // and the reply is dropped.
            if (self) self->receiveStartPlay(reply);
        },
        VKRURL::url_TiRaCurrentData.url(), www.GetTempDict(VKRURL::url_TiRaCurrentData), BomIssue::None);
}

void TimeRankingMana::receiveStartPlay(const platform::Fields* reply) {
    curtain().Close(false);
    if (!reply) return openMaintenanceWindow(0);
    // A reply without "date" counts as having no day, even if its "time" could be read. No state
    // has been changed at this point, so a refused start costs neither the unlock nor the day's
    // floor.
    const std::optional<int> day =
        reply->contains("date") ? TRankTool::getDayID(reply->text("time").value_or("")) : std::nullopt;
    if (!day) return openMaintenanceWindow(1);

    if (*day != startBattleDayID) {
        // Last day's floor may never have been ranked, and must not hold back today's.
        todayBestFloor = 0;
        timeRankingNetworkMana->forgetSentFloor();
    }
    startBattleDayID = *day;
    nextMovieComp = 0;
    // Results wait for the next server day: a start on day 100 gives 101. This also holds back an
    // older result that is still open until that day.
    resOkDayID = *day + 1;
    rankingStartVar = VerasionMana::currentVarInt;
    save();

    // A type that is not in the table leaves playTimeMax at its previous value, 600 at first.
    if (const auto length = std::ranges::find(kRunLengths, type, &RunLength::type); length != kRunLengths.end()) {
        playTimeMax = length->seconds;
    }
    showTimer(true);
    timeDisplayText->setText("");
    timeRankingON = true;
    playTime = 0;
    // No countdown value is -1, so the first counted frame is sure to write the label.
    parentTimeDisuplayTextNum = -1;
    closeSelect();
}

void TimeRankingMana::onFrame() {
    const MainGame& game = *MainGame::inst;
    // Play time stands still while the game has not started, is paused or waits for a quest to
    // start, so the run can last longer than its length in real time.
    if (!timeRankingON || !game.gameStartOn || game.pouse || game.kuestMana->kuestuStartMati) return;

    playTime += platform::Clock::frameTime();
    const float remaining = playTimeMax - playTime;
    if (remaining <= 0) return endTimeRanking();

    // The fraction is cut off: 599.98 s left shows 599, and the last second shows 0.
    const int seconds = static_cast<int>(remaining);
    // Everything below runs once per shown second rather than on each frame, the day check
    // included.
    if (seconds == parentTimeDisuplayTextNum) return;
    timeDisplayText->setText(fmt::format("{}{}", seconds, L::g("秒")));
    parentTimeDisuplayTextNum = seconds;
    // A run that is still counting when the device's day changes is void. A device clock on
    // another day than the server's voids it at the first shown second.
    if (deviceDayID() != startBattleDayID) mukouTimeRanking();
}

void TimeRankingMana::endTimeRanking() {
    timeRankingON = false;
    const int floor = DataVIro81Wrapper::bestFloor();
    timeDisplayText->setText(fmt::format("<size=25>{}</size>\n<size=22>{}</size>", L::g("終了"), floor));
    // A floor that only equals the day's best is not sent either: after 180, a run to 180 or 175
    // stops here and one to 185 goes on.
    if (todayBestFloor >= floor) return;

    todayBestFloor = floor;
    timeRankingNetworkMana->sendFloor_startWWW(floor);
    // The day is marked without waiting for the server's reply, which comes later through the
    // network component. From here the day counts as played, and another entry on it needs the
    // video.
    lastEndBattleDayID = startBattleDayID;
    resOkDayID = startBattleDayID + 1;
    save();
}

// Nothing is sent or saved and lastEndBattleDayID stays as it was, so a void run does not itself
// use up the day. An unlock spent at its start is not given back.
void TimeRankingMana::mukouTimeRanking() {
    timeRankingON = false;
    timeDisplayText->setText(L::g("無効"));
}

void TimeRankingMana::showTimer(bool shown) {
    // The label's parent is switched, so whatever else hangs under that node appears and
    // disappears with the text.
    if (platform::Node* parent = timeDisplayText->node().parent()) parent->setActive(shown);
}

// The windows.

void TimeRankingMana::BUTTON_housyuWindow() {
    AudioMana::ok();
    // The curtain stays up through the delay and the time request. open_housyuList_rankUpdate or
    // the reply that it waits for closes it.
    curtain().Open();
    housyuWindow->openWindow();
    MainGameUI::CloseBotMainListWindow();
    TRankTool::delay(kRefreshDelay + kRefreshDelaySpread * platform::Random::value(), [this] {
        GetTIME::inst->StartFunc({timeRankingResultMana, &TimeRankingResultMana::open_housyuList_rankUpdate});
    });
}

void TimeRankingMana::BUTTON_selectWindow() {
    AudioMana::ok();
    // A counting run must not be left for a new dungeon, so the button does nothing but sound.
    if (timeRankingON) return;
    MainParameMana& economy = *MainGame::inst->mainParaMana;
    if (!economy.canJoinBattle() || !economy.isNewDungeonOpen()) {
        OverloadWindowMana::inst
            ->ComMesageButton1(L::g(kTitleKey),
                               L::g("時間制限バトルは新ダンジョンで") + "\n" + L::g("170階以上必要です"), L::g("はい"))
            .SetWH(580, 360);
        return;
    }
    hide(housyuWindow->node());
    MainGameUI::CloseBotMainListWindow();
    economy.SkillReset();
}

// Clears up after a failure at whatever stage: the curtain and both windows go, and closeSelect
// runs the closing callback if one is still waiting.
void TimeRankingMana::openMaintenanceWindow(int noticeType) {
    OverloadWindowMana::inst->ComMesageButton1(L::g(kTitleKey), maintenanceText(noticeType), L::gRtx("閉じる"));
    curtain().Close(false);
    hide(housyuWindow->node());
    closeSelect();
}
