#include "robustness/robust_game.h"

namespace {

struct Monkey : RobustGame, testing::WithParamInterface<std::string_view> {};

/// Ten hours in all in the long form; the way back to the play field is tried after every stretch.
TEST_P(Monkey, PlaysAtRandomWithNoExceptionAndNoWindowThatCannotBeLeft) {
    const double seconds = longForm() ? 10 * 3600.0 / std::size(kSaves) : 90;
    constexpr double kStretch = 300;
    prepare(GetParam());
    start();
    for (double played = 0; played < seconds; played += kStretch) {
        run(fmt::format("monkey {}", std::min(kStretch, seconds - played)));
        ASSERT_EQ(platform::Log::exceptionCount(), 0) << "after " << played << " s";
        ASSERT_TRUE(leaveEveryWindow(game)) << "after " << played << " s, stuck at " << onScreen();
    }
    // The field still plays: a tap summons or strikes.
    run("tap 270 600\n wait 1");
    EXPECT_TRUE(onPlayField());
    RecordProperty("played", run("stats").dump());
    if (const char* shots = std::getenv("SHOTS")) run(fmt::format("shot {}/monkey_{}.png", shots, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Robustness, Monkey, testing::ValuesIn(kSaves),
                         [](const auto& save) { return std::string(save.param); });

}  // namespace
