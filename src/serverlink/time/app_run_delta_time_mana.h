#pragma once

#include "platform/scene/handle.h"
#include "platform/time/task.h"

/// Stamps the network time into every full save, so that the time between two runs can be measured on that clock.
class AppRunDeltaTimeMana : public platform::Object {
public:
    static inline AppRunDeltaTimeMana* inst = nullptr;
    ~AppRunDeltaTimeMana() {
        if (inst == this) inst = nullptr;
    }

    /// Takes over the last run's stamp as soon as the network clock runs.
    void GameStartInit();
    /// Until then it leaves that stamp alone.
    void SaveFromAllSave() const;

    /// Seconds since the last run's stamp, or -1 when that cannot be told.
    [[nodiscard]] double GetDeltaTime(double nowUnixTimeStamp) const;
    [[nodiscard]] double GetDeltaTime() const;

private:
    static platform::Task takeOver(platform::Handle<AppRunDeltaTimeMana> self);

    bool isLoadEnd = false;
    double parentAppLastNetTime = 0;
};
