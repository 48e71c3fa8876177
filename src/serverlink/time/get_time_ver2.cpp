/*
 * Keeps a unix time running between occasional fetches. onFrame counts down to the next fetch,
 * which asks the backend and, if that fails, the time endpoint of GetTIME; a time from either goes
 * through ReceiveNetUnixTime. Beside the clock, a pair of network and device time is kept in the
 * save records, from which onStart can restart it.
 */
#include "serverlink/time/get_time_ver2.h"

#include <algorithm>
#include <cmath>

#include "foundation/util/vkr_time.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "serverlink/backend/backend_mana.h"
#include "serverlink/time/get_time.h"

namespace {

constexpr float kStep = 0.2f;
constexpr float kFetchInterval = 120;
constexpr float kFetchDelayAfterRestore = 60;
constexpr float kFetchDelayAfterError = 2;

// The saved pair of a network time and the device's time at the same moment.
constexpr double kPairLife = 300;
constexpr double kLargestPairOffset = 100;
constexpr double kNoPair = -1;

double LastNetTime_UseFirstRun() {
    return DataVIro81Wrapper::GetSin50(DataVIro81Wrapper::Sin::GetLastNetTime);
}

double LastLocalTime_UseFirstRun() {
    return DataVIro81Wrapper::GetSin50(DataVIro81Wrapper::Sin::GetLastLocalTime);
}

void setPair(double netTime, double localTime) {
    DataVIro81Wrapper::SetSin50_NotSave(DataVIro81Wrapper::Sin::GetLastNetTime, netTime);
    DataVIro81Wrapper::SetSin50_NotSave(DataVIro81Wrapper::Sin::GetLastLocalTime, localTime);
}

float realTime() {
    return static_cast<float>(platform::Clock::realTime());
}

}  // namespace

double GetTIMEVer2::GetUnixTimeStamp() {
    return IsGetNetSuccess() ? inst->netUnixTimeStamp + (realTime() - inst->lastGetRealTimeStamp) : -1;
}

void GetTIMEVer2::ReceiveNetUnixTime(double netUnixTime) {
    // The first time of the run is taken as it is. Later ones are compared with the last received
    // time, not with the running clock.
    if (getNetCount == 0 || netUnixTime > netUnixTimeStamp) {
        netUnixTimeStamp = netUnixTime;
        lastGetRealTimeStamp = realTime();
        const double now = VKRTime::GetNowTime();
        // A device clock more than 100 seconds off is not paired: with a network time of 5000, a
        // device time of 5040 is stored, while 5150 gives -1 and rules out a restore.
        setPair(netUnixTime, std::abs(now - netUnixTime) <= kLargestPairOffset ? now : kNoPair);
    } else {
        setPair(LastNetTime_UseFirstRun(), kNoPair);
    }
    ++getNetCount;
}

void GetTIMEVer2::onStart() {
    const double savedAt = LastLocalTime_UseFirstRun();
    const double now = VKRTime::GetNowTime();
    if (savedAt > 0 && now > savedAt && now - savedAt <= kPairLife) {
        // The offset of the pair corrects the device's clock: after a pair of 5000 network and
        // 4990 device, a device time of 5100 gives 5110. Passing it on as a received time makes
        // IsGetNetSuccess true without a fetch.
        ReceiveNetUnixTime(now + (LastNetTime_UseFirstRun() - savedAt));
        updTiemr = kFetchDelayAfterRestore;
    }
    tempReal = realTime();
}

void GetTIMEVer2::onFrame() {
    const float now = realTime();
    const float elapsed = now - tempReal;
    if (elapsed < kStep) return;
    tempReal = now;

    if (LastLocalTime_UseFirstRun() > 0) {
        // Both move by the same amount, so the offset between them stays as it was.
        setPair(LastNetTime_UseFirstRun() + elapsed, LastLocalTime_UseFirstRun() + elapsed);
    }

    if (isGetNetBackend || isGetNetVKR) return;
    updTiemr -= elapsed;
    if (updTiemr > 0) return;
    // Reset before the fetch, so that NetError can lower it from 120 to 2.
    updTiemr = kFetchInterval;
    GetNetBackend();
}

void GetTIMEVer2::GetNetBackend() {
    isGetNetBackend = true;
    BackendMana::GetUnixTime([this](double time) { GetNetBackendSuccess(time); }, [this] { GetNetBackendError(); });
}

void GetTIMEVer2::GetNetBackendSuccess(double netUnixTime) {
    isGetNetBackend = false;
    ReceiveNetUnixTime(netUnixTime);
}

void GetTIMEVer2::GetNetBackendError() {
    isGetNetBackend = false;
    GetNetVKR();
}

void GetTIMEVer2::GetNetVKR() {
    isGetNetVKR = true;
    GetTIME::askTimeEndpoint(std::bind_front(&GetTIMEVer2::GetNetVKRReceive, this));
}

void GetTIMEVer2::GetNetVKRReceive(const platform::Fields* dict) {
    isGetNetVKR = false;
    if (const auto time = dict ? GetTIME::timeIn(*dict) : std::nullopt) {
        ReceiveNetUnixTime(*time);
    } else {
        NetError();
    }
}

void GetTIMEVer2::NetError() {
    updTiemr = std::min(updTiemr, kFetchDelayAfterError);
}
