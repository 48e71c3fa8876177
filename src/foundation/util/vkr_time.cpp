/*
 * Converts between unix times, calendar instants and texts, and compares clocks. Unix times held
 * in doubles enter through `FromUnixTime`, which holds them to the calendar. The texts come from
 * splitting an instant into its day and the time since that day began. For local time, the UTC
 * offset is added to the instant before it is split.
 */
#include "foundation/util/vkr_time.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/time/clock.h"

namespace chrono = std::chrono;

namespace {

// The calendar's range begins in the year 1. Stored and received times are held to it.
constexpr double kEarliestTime = -62'135'596'800;

chrono::seconds utcOffsetAt(VKRTime::DateTime time) {
    const std::time_t unixTime = time.time_since_epoch().count();
    std::tm local{};
    localtime_r(&unixTime, &local);
    return chrono::seconds(local.tm_gmtoff);
}

VKRTime::DateTime now() {
    return VKRTime::FromUnixTime(VKRTime::getNowTime());
}

chrono::hh_mm_ss<chrono::seconds> timeOfDay(VKRTime::DateTime time) {
    // Flooring keeps the result between 0 and 86399 even for negative times: an offset of -18000
    // becomes 68400, which is 19:00:00.
    return chrono::hh_mm_ss(time - chrono::floor<chrono::days>(time));
}

}  // namespace

double VKRTime::getNowTime() {
    return std::floor(platform::Clock::utc());
}

bool VKRTime::CheckRightTime(double deviceTime, double otherTime) {
    const bool disagree = std::abs(deviceTime - otherTime) > kClockTolerance;
    if (disagree) ++MissRightTimeCount;
    return disagree;
}

bool VKRTime::isNetworkTime(double unixTime) {
    return unixTime > 0 && unixTime <= kLatestTime;
}

VKRTime::DateTime VKRTime::FromUnixTime(double unixTime) {
    // NaN would pass through the clamp below, and converting it to whole seconds is undefined.
    if (std::isnan(unixTime)) return UnixEpoch;
    return UnixEpoch +
           chrono::floor<chrono::seconds>(chrono::duration<double>(std::clamp(unixTime, kEarliestTime, kLatestTime)));
}

double VKRTime::toUnixTime(DateTime time) {
    return static_cast<double>((time - UnixEpoch).count());
}

double VKRTime::toUnixTime(LocalDateTime time) {
    // The offset depends on the instant that is being sought, so a first guess is refined once.
    const DateTime asUtc(time.time_since_epoch());
    // If New York moves from UTC-5 to UTC-4 at 07:00 UTC, local 03:30 that day is first guessed as
    // 08:30 UTC; the offset there is -4 hours, which gives 07:30 UTC.
    return toUnixTime(asUtc - utcOffsetAt(asUtc - utcOffsetAt(asUtc)));
}

double VKRTime::GetTimeZoneOffSetSec() {
    return static_cast<double>(utcOffsetAt(now()).count());
}

std::string VKRTime::getTimeZoneOffSet() {
    const auto offset = timeOfDay(UnixEpoch + utcOffsetAt(now()));
    return fmt::format("{:02}:{:02}:{:02}", offset.hours().count(), offset.minutes().count(), offset.seconds().count());
}

std::string VKRTime::strDataTime() {
    const DateTime time = now();
    // The sum is no longer a true UTC instant. It serves only to make the calendar split yield
    // local fields, and must not be turned back into a unix time.
    return strDataTime(time + utcOffsetAt(time));
}

std::string VKRTime::strDataTime(DateTime time) {
    const chrono::year_month_day date(chrono::floor<chrono::days>(time));
    return fmt::format("{}/{}/{} {}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                       GetTimeFromtDataTime(time));
}

std::string VKRTime::GetTimeFromtDataTime(DateTime time) {
    return timeStringFromSec(static_cast<int>(timeOfDay(time).to_duration().count()));
}

std::string VKRTime::getStrHMS(double unixTime) {
    const auto time = timeOfDay(FromUnixTime(unixTime));
    return fmt::format("{}:{}", time.minutes().count(), time.seconds().count());
}

std::string VKRTime::timeStringFromSec(int seconds) {
    return fmt::format("{}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
