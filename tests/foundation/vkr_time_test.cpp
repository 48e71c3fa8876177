/*
 * Checks VKRTime's clock reading, time zone offsets, date texts and clock comparison, with a
 * virtual clock and set zones so that the machine's own do not matter.
 */
#include "foundation/util/vkr_time.h"

#include <gmock/gmock.h>
#include <cstdlib>
#include <ctime>

#include "platform/time/clock.h"

namespace {

constexpr double kNewYear2024 = 1'704'067'200;

void setZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

TEST(VKRTime, ReadsTheDeviceClockInWholeSecondsAndLocalText) {
    platform::VirtualClock clock(kNewYear2024);
    clock.addSkew(65.9);
    EXPECT_EQ(VKRTime::getNowTime(), kNewYear2024 + 65);

    // POSIX zones count westwards, so JST-9 is nine hours ahead of UTC.
    setZone("JST-9");
    EXPECT_EQ(VKRTime::strDataTime(), "2024/1/1 9:1:5");
    EXPECT_EQ(VKRTime::getTimeZoneOffSet(), "09:00:00");
    EXPECT_EQ(VKRTime::toUnixTime(VKRTime::LocalDateTime(std::chrono::hours(9))), 0);

    setZone("EST5");
    EXPECT_EQ(VKRTime::strDataTime(), "2023/12/31 19:1:5");
    // A negative offset wraps round the day: 24 - 5 = 19 hours.
    EXPECT_EQ(VKRTime::getTimeZoneOffSet(), "19:00:00");
    EXPECT_EQ(VKRTime::GetTimeZoneOffSetSec(), -18000);
}

TEST(VKRTime, ShowsAnyStoredTime) {
    EXPECT_EQ(VKRTime::strDataTime(VKRTime::FromUnixTime(-1)), "1969/12/31 23:59:59");
    EXPECT_EQ(VKRTime::strDataTime(VKRTime::FromUnixTime(1e300)), "9999/12/31 23:59:59");
    // Hours run on past a day: 90125 seconds are 25 h, 2 min and 5 s.
    EXPECT_EQ(VKRTime::timeStringFromSec(86400 + 3725), "25:2:5");
}

TEST(VKRTime, ClocksDisagreeOnlyBeyondFiveMinutes) {
    EXPECT_FALSE(VKRTime::CheckRightTime(1000, 1300));
    EXPECT_TRUE(VKRTime::CheckRightTime(1000, 1301));
    EXPECT_TRUE(VKRTime::CheckRightTime(1301, 1000));
    // Counts the two mismatches above; another mismatch earlier in the same process would raise
    // it.
    EXPECT_EQ(VKRTime::MissRightTimeCount, 2);
}

}  // namespace
