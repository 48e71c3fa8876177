/*
 * Captures stderr to check that paired colour tags vanish from a line while bold tags and an
 * unfinished colour tag stay.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Log, ATerminalGetsTheWordsOfAColouredLine) {
    testing::internal::CaptureStderr();
    Log::line("<color=#4CE>--- LogStop ---</color>, <b>bold</b> <color=#F42");
    Log::error("<color=red>サーバ : OFF</color>");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "--- LogStop ---, <b>bold</b> <color=#F42\nerror: サーバ : OFF\n");
}

}  // namespace
}  // namespace platform
