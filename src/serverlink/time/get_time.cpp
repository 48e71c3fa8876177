/*
 * Fetches a network time when a caller asks, and answers the whole waiting list at once. StartFunc
 * answers from the cached time or marks a request as wanted; onFrame sends it when the delay has
 * run out, either as the combined version request or to the backend, with the time endpoint as
 * fallback. A reply clears postStartOn before FuncEnd hands out the result. The last time is also
 * saved, so that a later run can notice a device clock that was turned back.
 */
#include "serverlink/time/get_time.h"

#include <algorithm>

#include "foundation/text/vkr_str.h"
#include "foundation/util/vkr_time.h"
#include "platform/host/device.h"
#include "platform/net/url.h"
#include "platform/random.h"
#include "save/vault/vault_load.h"
#include "serverlink/backend/backend_mana.h"
#include "serverlink/http/vkr_url.h"

using platform::Fields;

namespace {

constexpr const char* kLastTimeKey = "irana/glrt";
constexpr double kCacheLife = 120;
constexpr float kRequestSpacing = 2.5f;
constexpr float kRetryStep = 0.5f;
constexpr int kRetries = 2;
constexpr float kSaveDelay = 5;

/// The request key goes to this address, so it must at least be https.
bool isTimeEndpoint(const std::string& url) {
    return platform::isHttpsUrl(url) && url.find("/GetTIME") != url.npos && url.find(".php") != url.npos;
}

bool isRewound(double deviceTime, double networkTime) {
    return deviceTime < networkTime - VKRTime::kClockTolerance;
}

}  // namespace

void GetTIME::StartFunc(const Func1& func) {
    reStartTimes = 0;
    funcList.add(func);

    const double now = VKRTime::getNowTime();
    // The age is measured against the clock that runs at half speed, so with a correct device
    // clock the cache lasts about 240 idle seconds: after 200 the difference is 100, still under
    // the limit of 120.
    if (IsNetGet() && !detectRewind(now) && now - parentNetTimeUpData < kCacheLife &&
        platform::Device::networkReachable) {
        FuncEnd(kSucceeded, std::max(now, parentNetTimeUpDataKanzen));
    } else if (!postStartOn) {
        postOn = true;
    }
}

bool GetTIME::detectRewind(double deviceTime) {
    if (!isRewound(deviceTime, parentNetTime)) return false;
    makimodosiCheatUse = 1;
    ++VKRTime::MissRightTimeCount;
    return true;
}

void GetTIME::ReStart() {
    // Gives 0.5 seconds before the first retry and 1 second before the second.
    postOnDelayTime = static_cast<float>(++reStartTimes) * kRetryStep;
    if (!postStartOn) postOn = true;
}

double GetTIME::GetLastRealTime() {
    // Both -2 (not read yet) and -1 (nothing stored) are negative, so the vault is asked again
    // until it holds a time.
    if (lastRealTime < 0) lastRealTime = VaultLoad::LoadDouble(-1, kLastTimeKey);
    return lastRealTime;
}

double GetTIME::GetMaxNowTime_NetOrDvice() const {
    return std::max(VKRTime::getNowTime(), lastRealTime);
}

bool GetTIME::IsOKLastTime() {
    return !isRewound(VKRTime::getNowTime(), GetLastRealTime());
}

double GetTIME::GetNetTimeSec() const {
    return isFreshTime && VKRTime::MissRightTimeCount > 0 ? parentNetTimeUpDataKanzen : -1;
}

void GetTIME::SetServerInfo_TimeServer(std::string a, std::string b, std::string c) {
    u1 = std::move(a);
    u2 = std::move(b);
    u3 = std::move(c);
}

std::string GetTIME::GetURL() {
    if (inst) {
        const float draw = platform::Random::value();
        const std::string& pick = draw < 0.333f ? inst->u1 : draw < 0.667f ? inst->u2 : inst->u3;
        if (isTimeEndpoint(pick)) return pick;
    }
    return VKRURL::url_GetTime.url();
}

void GetTIME::askTimeEndpoint(WWWMana::OnReply onReply) {
    WWWMana& www = *WWWMana::inst;
    www.POST(std::move(onReply), GetURL(), www.GetTempDict(VKRURL::url_GetTime), BomIssue::FirstKey);
}

std::optional<double> GetTIME::timeIn(const Fields& reply) {
    // The key is looked up with a byte order mark in front; a reply whose key is plain `time`
    // counts as having none.
    const auto time = reply.number(std::string(VKRStr::kByteOrderMark) + "time");
    return time && VKRTime::isNetworkTime(*time) ? time : std::nullopt;
}

void GetTIME::onFrame() {
    const float frameTime = platform::Clock::frameTime();
    if (!postStartOn) advanceRequest(frameTime);

    if (lastRealTimeSaveTimer <= 0) return;
    lastRealTimeSaveTimer -= frameTime;
    if (lastRealTimeSaveTimer <= 0) VaultLoad::Save(lastRealTime, kLastTimeKey);
}

void GetTIME::advanceRequest(float frameTime) {
    // Both clocks stand still while a request is wanted or in flight.
    if (!postOn && parentNetTimeUpData > 0) {
        parentNetTimeUpDataKanzen += frameTime;
        parentNetTimeUpData += frameTime / 2;
    }

    postOnDelayTime -= frameTime;
    if (postOnDelayTime > 0 || !postOn) return;
    // Runs down only while no request is in flight, so the spacing counts from the reply, unless
    // ReStart replaces it with a shorter delay.
    postOnDelayTime = kRequestSpacing;
    postOn = false;
    postStartOn = true;
    if (getVarAndTime.IsShouldBeExecute()) {
        getVarAndTime.VarAndMenteAndTimePOST();
    } else {
        NormalPOST();
    }
}

void GetTIME::NormalPOST() {
    const auto accept = [this](double time) {
        postStartOn = false;
        acceptTime(time);
    };
    BackendMana::GetUnixTime(accept, [this] { askTimeEndpoint(std::bind_front(&GetTIME::Receive, this)); });
}

void GetTIME::Receive(const Fields* dict) {
    postStartOn = false;
    if (const auto time = dict ? timeIn(*dict) : std::nullopt) {
        acceptTime(*time);
    } else if (!dict && reStartTimes < kRetries) {
        // Only a missing reply is retried, up to two times; a reply without a usable time fails at
        // once.
        ReStart();
    } else {
        FuncEnd(kFailed, 0);
    }
}

void GetTIME::acceptTime(double time) {
    parentLocalTime = VKRTime::getNowTime();
    lastRealTime = parentNetTime = parentNetTimeUpData = parentNetTimeUpDataKanzen = time;
    lastRealTimeSaveTimer = kSaveDelay;
    isFreshTime = true;
    FuncEnd(kSucceeded, time);
}

void GetTIME::FuncEnd(int mode, double num) {
    // Cleared before the answers go out, so that a callback which calls StartFunc again can set it
    // anew.
    postOn = false;
    funcList.answer(mode, num);
}
