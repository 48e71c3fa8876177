#pragma once

#include <chrono>
#include <string>

#include "platform/scene/world_values.h"

/// The device's clock, and texts of times. A unix time is whole seconds since 1970 UTC, held in a double.
struct VKRTime {
    using DateTime = std::chrono::sys_seconds;
    using LocalDateTime = std::chrono::local_seconds;

    static constexpr DateTime UnixEpoch{};

    /// The last second of the calendar, 9999-12-31 23:59:59 UTC.
    static constexpr double kLatestTime = 253'402'300'799;
    /// How far two clocks may be apart and still agree, in seconds.
    static constexpr double kClockTolerance = 300;
    /// How often a clock check has failed in this run.
    static inline int MissRightTimeCount = 0;
    static inline platform::WorldValues ofTheGame{MissRightTimeCount};

    /// The device's clock as a unix time.
    [[nodiscard]] static double getNowTime();
    [[nodiscard]] static double GetNowTime() { return getNowTime(); }

    /// True when the two times *disagree*, which is counted in `MissRightTimeCount`.
    static bool CheckRightTime(double deviceTime, double otherTime);

    /// True for a time that a server may send as now: after 1970 and within the calendar.
    [[nodiscard]] static bool isNetworkTime(double unixTime);

    [[nodiscard]] static DateTime FromUnixTime(double unixTime);
    [[nodiscard]] static double toUnixTime(DateTime time);
    [[nodiscard]] static double toUnixTime(LocalDateTime time);
    [[nodiscard]] static double ToUnixTime(auto time) { return toUnixTime(time); }

    /// How far local time is ahead of UTC now.
    [[nodiscard]] static double GetTimeZoneOffSetSec();
    /// That offset as a time of day: "09:00:00" for UTC+9, "19:00:00" for UTC-5.
    [[nodiscard]] static std::string getTimeZoneOffSet();

    /// "2024/3/5 7:4:9", of the local time now or of `time` as it stands.
    [[nodiscard]] static std::string strDataTime();
    [[nodiscard]] static std::string strDataTime(DateTime time);
    /// "7:4:9".
    [[nodiscard]] static std::string GetTimeFromtDataTime(DateTime time);
    /// The minute and second alone: "4:9".
    [[nodiscard]] static std::string getStrHMS(double unixTime);
    /// A duration, whose hours may pass 24: "26:2:5".
    [[nodiscard]] static std::string timeStringFromSec(int seconds);
};
