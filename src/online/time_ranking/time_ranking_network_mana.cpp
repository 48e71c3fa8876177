/*
 * Exchanges floors and ranks with the game server and passes the answers on. Both requests build
 * their form with battleForm and go out through post, and both replies are checked by standingIn
 * before accept stores them. After a short delay rankUpdate shows the standing in the reward
 * window and gives it to the result component, which decides whether it is final. The stored
 * standing also serves reRankUpdate, and its floor keeps the same floor from being sent twice.
 */
#include "online/time_ranking/time_ranking_network_mana.h"

#include "online/reports/server_player181.h"
#include "online/time_ranking/t_rank_tool.h"
#include "online/time_ranking/time_ranking_mana.h"
#include "online/time_ranking/time_ranking_result_mana.h"
#include "online/time_ranking/time_ranking_window_housyu.h"
#include "platform/net/fields.h"
#include "platform/random.h"
#include "serverlink/http/vkr_url.h"
#include "serverlink/http/www_mana.h"
#include "serverlink/identity/get_mid_mana.h"

namespace {

/// Between a reply and its showing, in real seconds, so that the rank seems to be worked out.
constexpr float kShortestDisplayDelay = 2;
constexpr float kLongestDisplayDelay = 3.5f;
constexpr const char* kPlayMode = "1";

// Both requests need the player's id, so callers check IsGet() before they ask for the form.
platform::Fields& battleForm(const Endpoint& endpoint) {
    platform::Fields& form = WWWMana::inst->GetTempDict(endpoint);
    form.set("s_mid", GetMIDMana::inst->GetMIDStr());
    return form;
}

void post(const Endpoint& endpoint, const platform::Fields& form, TimeRankingNetworkMana& network,
          void (TimeRankingNetworkMana::*receive)(const platform::Fields*)) {
    WWWMana::inst->POST(
        [self = platform::Handle(&network), receive](const platform::Fields* reply) {
            // A reply that arrives after the component is gone is dropped. Otherwise it goes to
            // the member function given by the caller, null included.
            if (self) ((*self).*receive)(reply);
        },
        endpoint.url(), form, BomIssue::None);
}

}  // namespace

// The two replies differ only in the key of the floor, "sendFloor" or "GetScore". The result is
// complete or none, so callers never handle half a standing.
std::optional<TimeRankingNetworkMana::Standing> TimeRankingNetworkMana::standingIn(const platform::Fields& reply,
                                                                                   const char* floorKey) {
    const auto floor = reply.integer(floorKey);
    const auto players = reply.integer("GetSum");
    const auto place = reply.integer("GetRank");
    const auto day = TRankTool::getDayID(reply.text("time").value_or(""));
    // A rank among nobody, or of no floor, would divide by zero or pay for nothing.
    if (!floor || !players || !place || !day || *floor <= 0 || *players <= 0 || *place <= 0) return std::nullopt;
    return Standing{*floor, *players, *place, *day};
}

void TimeRankingNetworkMana::sendFloor_startWWW(int floor) {
    // If the server holds 180, another 180 ends here without a request. forgetSentFloor sets -1
    // for a new day, so that an equal floor goes out again.
    if (floor == sendZumiFloor) return;
    if (!GetMIDMana::inst->IsGet()) return mana->openMaintenanceWindow(1);

    platform::Fields& form = battleForm(VKRURL::url_TiRaSendFl);
    form.set("s_floor", floor);
    form.set("s_league", mana->myLeague);
    form.set("s_playMode", kPlayMode);
    post(VKRURL::url_TiRaSendFl, form, *this, &TimeRankingNetworkMana::receiveSendFloor);
    // Shows the run's own floor at once, with the loading text in place of the rank until the
    // reply is displayed.
    mana->housyuWindow->rankUpdate_fast(floor);
}

void TimeRankingNetworkMana::receiveSendFloor(const platform::Fields* reply) {
    // Null stands for no network and is the one case that sets the warning flag. An empty reply
    // shows that the server was reached, so it clears the flag and gets the other notice.
    if (!reply) {
        sendTimeingNetField_ = true;
        return mana->openMaintenanceWindow(0);
    }
    if (reply->empty()) {
        sendTimeingNetField_ = false;
        return mana->openMaintenanceWindow(1);
    }
    const std::optional<Standing> standing = standingIn(*reply, "sendFloor");
    if (!standing) return;
    sendTimeingNetField_ = false;
    accept(*standing);
    ServerPlayer181::SendPlayerDataAndPlayerItem_OnTimer();
}

void TimeRankingNetworkMana::getRank_LastDayID_startWWW() {
    if (!GetMIDMana::inst->IsGet()) return mana->openMaintenanceWindow(1);

    platform::Fields& form = battleForm(VKRURL::url_TiRaGetZyuni);
    // Asks for the day of the last sent run, not for today. myLeague is still the league of that
    // run, because it moves only when the result is applied.
    form.set("s_dayID", mana->lastEndBattleDayID);
    form.set("s_league", mana->myLeague);
    form.set("s_playMode", kPlayMode);
    post(VKRURL::url_TiRaGetZyuni, form, *this, &TimeRankingNetworkMana::receiveGetRank_LastDayID);
    // The -1 keeps the floor that is on show; only the rank goes back to loading.
    mana->housyuWindow->rankUpdate_fast(-1);
}

void TimeRankingNetworkMana::receiveGetRank_LastDayID(const platform::Fields* reply) {
    if (!reply) return mana->openMaintenanceWindow(0);
    if (reply->empty()) return mana->openMaintenanceWindow(1);
    const std::optional<Standing> standing =
        reply->contains("DataDelete") ? std::nullopt : standingIn(*reply, "GetScore");
    if (!standing) return mana->timeRankingResultMana->rankUPDATE_GetResult();
    accept(*standing);
}

void TimeRankingNetworkMana::accept(const Standing& standing) {
    sendZumiFloor = standing.floor;
    sumPlayer = standing.sumPlayer;
    rank = standing.rank;
    getDayID = standing.dayID;
    // The standing is stored at once and only its display waits. If a second reply comes during
    // the wait, dlayTween goes from 1 to 2, and the first callback, which holds 1, does nothing.
    after(
        platform::Random::range(kShortestDisplayDelay, kLongestDisplayDelay),
        [this, call = ++dlayTween] {
            if (call == dlayTween) rankUpdate();
        },
        platform::TimeBase::Real);
}

void TimeRankingNetworkMana::rankUpdate() {
    // The floor can be forgotten while the display waits, and -1 must not be shown or ranked.
    if (sendZumiFloor <= 0) return;
    // The window comes first, as the next call may move the league and then refresh the window
    // itself.
    mana->housyuWindow->rankUpdate_fromNet(sendZumiFloor, TRankTool::getZyuni(rank, sumPlayer));
    mana->timeRankingResultMana->rankUPDATE_GetResult(getDayID, sendZumiFloor, sumPlayer, rank);
}

void TimeRankingNetworkMana::reRankUpdate() {
    // Unlike rankUpdate, this leaves the result component out, so showing a stored rank again
    // cannot apply a result.
    if (sendZumiFloor <= 0) return;
    mana->housyuWindow->rankUpdate_fromNet(sendZumiFloor, TRankTool::getZyuni(rank, sumPlayer));
}
