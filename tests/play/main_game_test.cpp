#include "play/hub/main_game.h"
#include "play/economy/main_parame_mana.h"
#include "support/running_game.h"

namespace {

/// What happens just before coins come in, a moment after the start of play or after a full save.
struct Moment {
    std::string_view name;
    std::string before;
    std::string_view event;
    bool written;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

class FullSave : public RunningGame, public testing::WithParamInterface<Moment> {
protected:
    /// The coins as they are on disk.
    double coinsOnDisk() { return run("get viroD7?tag=coinExp")["value"].items().front().number().value(); }
};

constexpr double kEarned = 1234;

TEST_P(FullSave, WritesOnAQuitHoweverRecentTheLastOne) {
    start();
    run(GetParam().before);
    MainGame::inst->mainParaMana->addCoinP(BigDoubleVKR(kEarned));
    run(std::string(GetParam().event));
    EXPECT_EQ(coinsOnDisk(), GetParam().written ? kEarned : 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, FullSave,
                         testing::Values(Moment{"QuitAtTheStartOfPlay", "wait 0.1", "quit", true},
                                         Moment{"QuitAfterTheOptionsSaved",
                                                "wait 6\n tap \"options\"\n wait 0.3\n back\n wait 0.2", "quit", true},
                                         // A pause keeps to the throttle.
                                         Moment{"PauseAtTheStartOfPlay", "wait 0.1", "pause", false},
                                         Moment{"PauseAfterTheOptionsSaved",
                                                "wait 6\n tap \"options\"\n wait 0.3\n back\n wait 0.2", "pause",
                                                false}),
                         [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
