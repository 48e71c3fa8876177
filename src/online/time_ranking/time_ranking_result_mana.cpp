/*
 * Decides what a rank from the server means for the player. The two open functions decide whether
 * to ask for one; the reply comes back through the network component to rankUPDATE_GetResult.
 * There a provisional rank just ends the wait, while a due result updates the best percentile, the
 * league and the saved days, pays the reward and opens the result window. isResOK in the shared
 * TimeRankingMana separates the two cases, so the fields it reads must change along with the
 * payment.
 */
#include "online/time_ranking/time_ranking_result_mana.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/debug/debug_log.h"
#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "online/time_ranking/t_rank_tool.h"
#include "online/time_ranking/time_ranking_mana.h"
#include "online/time_ranking/time_ranking_network_mana.h"
#include "online/time_ranking/time_ranking_window_housyu.h"
#include "online/time_ranking/time_ranking_window_select.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "screens/battle_result/select_one_window_housyu_kakutoku_window.h"
#include "screens/framework/load_back_canvas.h"
#include "serverlink/time/get_time.h"

namespace {

/// How often, in device seconds, the reward window may ask for today's provisional rank.
constexpr double kProvisionalRankSpacing = 180;
/// A league falls by one for each day away beyond the first, by three at most.
constexpr int kMostDecay = 3;

std::string arrow(int league) {
    return " → " + std::string(TimeRankingMana::GetLeagueStr(league));
}

}  // namespace

void TimeRankingResultMana::open_selectWindow(double time) {
    if (!mana->isResOK(TRankTool::getDayID(time))) return;
    // The curtain goes up only when a request follows, since the reply or the failure notice is
    // what takes it down.
    LoadBackCanvas::inst->Open();
    mana->timeRankingNetworkMana->getRank_LastDayID_startWWW();
}

void TimeRankingResultMana::open_housyuList_rankUpdate(int mode, double time) {
    if (mode == GetTIME::kFailed || VKRTime::CheckRightTime(VKRTime::getNowTime(), time)) {
        return mana->openMaintenanceWindow(0);
    }
    const int day = TRankTool::getDayID(time);
    const bool sentToday = day == mana->lastEndBattleDayID;
    // A due result ignores the spacing. For a provisional rank, 100 s since the last reply is too
    // soon and 180 s is enough. The absolute difference keeps a device clock that was set back by
    // an hour from blocking requests until it catches up.
    if (mana->isResOK(day) ||
        (sentToday && std::abs(VKRTime::getNowTime() - lastRankUPDATE) >= kProvisionalRankSpacing)) {
        return mana->timeRankingNetworkMana->getRank_LastDayID_startWWW();
    }
    // Without a request there is no reply to close the curtain, so it is closed here after the
    // stored rank is shown.
    mana->timeRankingNetworkMana->reRankUpdate();
    LoadBackCanvas::inst->Close(false);
}

void TimeRankingResultMana::rankUPDATE_GetResult() {
    // Replies without a rank are stamped too, so they also start the 180 s wait.
    lastRankUPDATE = VKRTime::getNowTime();
    LoadBackCanvas::inst->Close(false);
}

TimeRankingResultMana::Decay TimeRankingResultMana::decayed(int league, int daysAway) {
    // One day between results is normal play and costs nothing. From A, a gap of 3 days takes off
    // 2 and gives C. C cannot fall, so it reports no decay whatever the gap.
    if (league == TimeRankingMana::kLeagueC || daysAway < 2) return {league, false};
    return {std::max(TimeRankingMana::kLeagueC, league - std::min(daysAway - 1, kMostDecay)), true};
}

void TimeRankingResultMana::rankUPDATE_GetResult(int dayID, int floor, int sumPlayer, int rank) {
    rankUPDATE_GetResult();
    // A provisional rank ends here, before anything is paid or moved.
    if (!mana->isResOK(dayID)) return;

    mana->timeRankingNetworkMana->forgetSentFloor();
    const int percentile = TRankTool::getZyuni(rank, sumPlayer);
    // A smaller percentile is better and 0 means none yet. The floor saved is the one reached with
    // that percentile, not the highest ever.
    if (mana->best10Rank == 0 || percentile < mana->best10Rank) {
        mana->best10Rank = percentile;
        mana->best10Floor = floor;
    }

    // The reward is the league's that the day was played in.
    const int playedIn = mana->myLeague;
    const Decay decay = decayed(playedIn, dayID - mana->resDayID);
    // Decay comes first and the rank moves what is left: from A after 3 days, percentile 20 gives
    // C and then B, shown as "A → C → B". With 50 it stays C and reads "A → C". Without decay, B
    // with 50 reads "B → B".
    const int moved = percentile <= kPromotion    ? decay.league + 1
                      : percentile >= kRelegation ? decay.league - 1
                                                  : decay.league;
    // Promotion from A would give 3 and relegation from C -1, both outside the league names.
    const int next = std::clamp(moved, TimeRankingMana::kLeagueC, TimeRankingMana::kLeagueA);
    std::string leagueText(TimeRankingMana::GetLeagueStr(playedIn));
    if (decay.happened) leagueText += arrow(decay.league);
    if (!(decay.happened && next == decay.league)) leagueText += arrow(next);

    mana->myLeague = next;
    mana->resDayID = dayID;
    // Closes this result: a later reply for the same run now stops at the isResOK check above. It
    // is set before pay() and saved together with the new league.
    mana->getResultLastEndBattleDayID = mana->lastEndBattleDayID;
    mana->todayBestFloor = 0;
    pay(playedIn, percentile, floor);
    mana->save();

    const auto row = mana->timeRankingHousyuMana.GetHousyu(playedIn, percentile);
    SelectOneWindow_HousyuKakutokuWindow::inst->openTimeRankingRes(L::g("制限時間") + ":10" + L::g("分"), floor,
                                                                   percentile, leagueText,
                                                                   row ? row->GetRichStr() : L::gRtx("なし"));
    // Both windows are refreshed last, so that they draw the new league.
    mana->selectWindow->visiUPD();
    mana->housyuWindow->visiUPD();
}

void TimeRankingResultMana::pay(int league, int percentile, int floor) const {
    const auto row = mana->timeRankingHousyuMana.GetHousyu(league, percentile);
    if (!row) return;
    DebugLog::Other("時間制限バトル報酬 " + row->ToString());
    MainParameMana& economy = *MainGame::inst->mainParaMana;
    // Counts of 0 or less pay nothing; the gold chest loop below keeps the same rule by not
    // running.
    if (row->crystal > 0) economy.addCrP(row->crystal);
    if (row->redBox > 0) economy.GetBoxRed_SiteiTimes(row->redBox, floor);
    for (int chest = 0; chest < row->goldBoxLV2; ++chest) economy.GetBoxGoldLV2(floor);
}
