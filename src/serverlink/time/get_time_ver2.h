#pragma once

#include "platform/net/fields.h"
#include "platform/scene/component.h"

/// A network clock that can be read in every frame: the last fetched time, plus the real time since.
class GetTIMEVer2 : public platform::Component {
public:
    static inline GetTIMEVer2* inst = nullptr;
    ~GetTIMEVer2() override {
        if (inst == this) inst = nullptr;
    }

    /// Unix seconds, or -1 before the first network time of the run.
    [[nodiscard]] static double GetUnixTimeStamp();
    [[nodiscard]] static bool IsGetNetSuccess() { return inst && inst->getNetCount != 0; }

    /// A time that is not later than the last one does not move the clock.
    void ReceiveNetUnixTime(double netUnixTime);

private:
    void onWake() override { inst = this; }
    /// Restores the clock without a fetch when the last run ended under five minutes ago.
    void onStart() override;
    void onFrame() override;

    void GetNetBackend();
    void GetNetBackendSuccess(double netUnixTime);
    void GetNetBackendError();
    void GetNetVKR();
    void GetNetVKRReceive(const platform::Fields* dict);
    /// Brings the next fetch forward.
    void NetError();

    float updTiemr = 0.5f;  ///< Real seconds until the next fetch.
    float tempReal = 0;     ///< The real time of the last step.
    bool isGetNetBackend = false;
    bool isGetNetVKR = false;

    int getNetCount = 0;
    double netUnixTimeStamp = 0;
    float lastGetRealTimeStamp = 0;
};
