/*
 * Uploads the player's figures in three forms that share one send path: the full profile, the
 * statistics alone, and the statistics with the items. onFrame drives them all: the profile is
 * retried at intervals until it has succeeded once, while the other two go out when a countdown,
 * started by the static calls, runs out. Successful answers end in count, which stops the
 * profile's retries and drops a pending statistics upload.
 */
#include "online/reports/server_player181.h"

#include <algorithm>
#include <cmath>

#include "foundation/device/system_data.h"
#include "foundation/text/l.h"
#include "foundation/util/vkr_time.h"
#include "platform/time/clock.h"
#include "save/out_put_data.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/records/data_v_iro_iranai.h"
#include "save/verasion_mana.h"
#include "serverlink/identity/get_mid_mana.h"

using platform::Fields;

namespace {

using Slots = DataVIro81Wrapper;

// In seconds.
constexpr float kProfileRetry = 11;
// Holds across restarts too, because the time of the last success is kept in the save.
constexpr double kProfileSpacing = 120;
constexpr float kStatisticsDelay = 150;
constexpr float kItemsDelay = 7;

void addProfile(Fields& form) {
    form.set("s_name", "none");
    form.set("s_os", SystemData::GetOSStr());
    form.set("s_lan", L::gcountryNum);
    form.set("s_var", VerasionMana::currentVarInt);
    form.set("s_fvar", VerasionMana::inst->firstVarInt);
}

void addStatistics(Fields& form) {
    form.set("s_PlayTime", std::floor(Slots::playTimePlusSum()));
    form.set("s_RunTimes", Slots::getPto15(Pto15Slot::kLaunches));
    form.set("s_ResetTimes", Slots::getPto15(Pto15Slot::kResets));
    form.set("s_BestFloor", Slots::bestFloorOrBestFloorSum());
    form.set("s_UseCrystal", Slots::getGEI(GeiSlot::kCrystalsSpent));
    form.set("s_FreeCrystal", Slots::getGEI(GeiSlot::kCrystalChanges));
    form.set("s_LeftCrystal", Slots::crystalBfo25());
    form.set("s_EnemyDead", Slots::getGEI(GeiSlot::kKills));
    form.set("s_EnamyMake", Slots::getGEI(GeiSlot::kEnemiesMade));
}

void addItems(Fields& form) {
    const DataVIro73& items = DataVIro73::inst();
    // The server's figures have always left item 0 out of this count.
    form.set("s_ItemTypeSum", static_cast<double>(std::ranges::count_if(items.itemID, [](int id) { return id > 0; })));
    form.set("s_ItemLVSum", OutPutData::sum(items.itemLV, 0));
    form.set("s_Item", OutPutData::strArrayCh2(items.itemLV));
}

}  // namespace

// Each call starts the countdown afresh, so a series of calls leads to one upload, 150 s after the
// last of them. Without an instance the call does nothing.
void ServerPlayer181::SendPlayerData_OnTimer() {
    if (inst) inst->playerDataSendTimer = kStatisticsDelay;
}

void ServerPlayer181::SendPlayerDataAndPlayerItem_OnTimer() {
    if (inst) inst->playerDataAndPlayerItemSendTimer = kItemsDelay;
}

// Until the MID is known the countdowns stand still as well, so an upload requested early is kept
// and not lost.
void ServerPlayer181::onFrame() {
    if (!GetMIDMana::inst || !GetMIDMana::inst->IsGet()) return;

    const float frameTime = platform::Clock::frameTime();
    // The first try comes a little over 11 s after the MID is known. After a success the sum is no
    // longer even added to.
    if (profile_.sendTimes == 0 && (interval_PlayerDataAndPlayer += frameTime) > kProfileRetry) {
        interval_PlayerDataAndPlayer = 0;
        Send_PlayerDataAndPlayer();
    }
    if (platform::runsOut(playerDataSendTimer, frameTime)) Send_PlayerData();
    if (platform::runsOut(playerDataAndPlayerItemSendTimer, frameTime)) Send_PlayerDataAndPlayerItem();
}

// With a last success at 1000, a try at 1120 is still skipped and one at 1121 goes out. 0 means
// there has been none. A skipped try comes round again at the next interval.
void ServerPlayer181::Send_PlayerDataAndPlayer() {
    const double lastSent = DataVIroIranai::Inst().ServerPlaDataPlaUPDUnixTime;
    if (lastSent > 0 && VKRTime::getNowTime() <= lastSent + kProfileSpacing) return;
    send(profile_, &ServerPlayer181::Receive_PlayerDataAndPlayer);
}

void ServerPlayer181::Send_PlayerData() {
    send(statistics_, &ServerPlayer181::Receive_PlayerData);
}

void ServerPlayer181::Send_PlayerDataAndPlayerItem() {
    send(items_, &ServerPlayer181::Receive_PlayerDataAndPlayerItem);
}

// The request object is made on the first send and reused. While it is busy a further call is
// dropped, not queued.
void ServerPlayer181::send(Upload& upload, Receiver receiver) {
    ReWWW& request = upload.request ? *upload.request : upload.request.emplace(upload.endpoint.url(), 0);
    if (request.IsNow()) return;

    // `form` refers to the request's own fields, so everything added below is what POST sends.
    // Starting from a fresh form each time removes the previous upload's figures.
    Fields& form = request.SendDict = upload.endpoint.form();
    form.set("s_mid", GetMIDMana::inst->GetMIDStr());
    if (upload.withProfile) addProfile(form);
    addStatistics(form);
    if (upload.withItems) addItems(form);
    request.POST(std::bind_front(receiver, this));
}

// A failure leaves both sendTimes and the stored time alone, so the profile is tried again. The
// time is saved at once so that the spacing survives a restart.
void ServerPlayer181::Receive_PlayerDataAndPlayer(const Fields* dict) {
    count(profile_, dict);
    if (!dict) return;
    DataVIroIranai::Inst().ServerPlaDataPlaUPDUnixTime = VKRTime::getNowTime();
    DataVIroIranai::Inst().SAVE();
}

// Only successes count. The statistics countdown is cancelled because its figures have just
// arrived; the countdown for the items runs on.
void ServerPlayer181::count(Upload& upload, const Fields* dict) {
    if (!dict) return;
    ++upload.sendTimes;
    playerDataSendTimer = -1;  // Every upload carries the statistics.
}
