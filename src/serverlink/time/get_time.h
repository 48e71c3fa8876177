#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "serverlink/http/www_mana.h"
#include "serverlink/time/get_var_and_time.h"
#include "serverlink/waiting_callers.h"

/// Network time on request, for the features that must not trust the device's clock.
class GetTIME : public platform::Component {
public:
    /// Gets a mode, and the unix time (0 with kFailed).
    using Func1 = platform::Delegate<int, double>;
    static constexpr int kFailed = 0;
    static constexpr int kSucceeded = 1;

    static inline GetTIME* inst = nullptr;
    ~GetTIME() override {
        if (inst == this) inst = nullptr;
    }

    /// Answers `func` exactly once; before returning, if the last network time is fresh enough.
    void StartFunc(const Func1& func);
    /// Asks again, after a delay that grows with each call.
    void ReStart();
    void GetAppPause() { isFreshTime = false; }

    /// Whether a network time has arrived in this run.
    [[nodiscard]] bool IsNetGet() const { return parentNetTime > 0; }
    /// The last network time, of this run or an earlier one; -1 if there never was one.
    double GetLastRealTime();
    /// The later of the device's clock and the last network time that is in memory.
    [[nodiscard]] double GetMaxNowTime_NetOrDvice() const;
    /// False when the device's clock has been turned back behind the last network time.
    [[nodiscard]] bool IsOKLastTime();
    /// The network time to show beside a device clock that has been caught out; otherwise -1.
    [[nodiscard]] double GetNetTimeSec() const;

    void SetServerInfo_TimeServer(std::string a, std::string b, std::string c);
    [[nodiscard]] GetVarAndTime& GetgetVarAndTime() { return getVarAndTime; }

    /// One of the server info's three time endpoints at random, or the default when that one is not usable.
    [[nodiscard]] static std::string GetURL();
    /// Asks the endpoint of GetURL, whose reply `timeIn` reads.
    static void askTimeEndpoint(WWWMana::OnReply onReply);
    /// None when the reply holds no time that can be now (VKRTime::isNetworkTime), which counts as a failure.
    [[nodiscard]] static std::optional<double> timeIn(const platform::Fields& reply);

    /// Ends the request in flight with any reply that may hold a time.
    void Receive(const platform::Fields* dict);

private:
    void onWake() override { inst = this; }
    void onFrame() override;

    void advanceRequest(float frameTime);
    void NormalPOST();
    void acceptTime(double time);
    void FuncEnd(int mode, double num);

    /// Records the cheat when it finds one.
    bool detectRewind(double deviceTime);

    GetVarAndTime getVarAndTime{*this};
    std::string u1, u2, u3;

    WaitingCallers<int, double> funcList;
    bool postOn = false;       ///< A request is wanted.
    bool postStartOn = false;  ///< A request is in flight.
    float postOnDelayTime = 0.5f;
    int reStartTimes = 0;

    double parentLocalTime = -1;            ///< The device's clock when the last network time arrived.
    double parentNetTime = -1;              ///< That network time.
    double parentNetTimeUpData = -1;        ///< The same, running at half speed, so that it goes stale.
    double parentNetTimeUpDataKanzen = -1;  ///< The same, running at full speed: the network time now.
    int makimodosiCheatUse = 0;
    bool isFreshTime = false;

    double lastRealTime = -2;
    float lastRealTimeSaveTimer = -1;
};
