#include "platform/storage/save_store.h"
#include "robustness/robust_game.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace {

struct Robustness : RobustGame {
    /// Plays at random for a while, and finds the way back.
    void playAWhile(double seconds = 20) {
        run(fmt::format("monkey {}", seconds));
        expectToLeaveEveryWindow();
    }
};

TEST_F(Robustness, AFullDiskKeepsTheOldSaveAndTheGameWritesOnceThereIsRoomAgain) {
    prepare("collector");
    start();
    run("wait 8");
    const Holdings before = Holdings::onDisk();
    ASSERT_EQ(before.crystals, 45);

    run("disk full");
    playAWhile(longForm() ? 600 : 60);
    run("pause\n wait 1\n resume\n wait 3");
    EXPECT_EQ(Holdings::onDisk(), before);
    for (const char* file : {"viroD7", "viroD13", "viroD73", "viroD81"})
        EXPECT_TRUE(platform::SaveStore::current().readFile(file)) << file;

    run("disk ok\n wait 4\n pause\n wait 1\n resume\n wait 1");
    EXPECT_EQ(Holdings::onDisk().crystals, DataVIro81Wrapper::crystalBfo25());
}

TEST_F(Robustness, ADiskThatIsFullFromTheLaunchOnStillPlays) {
    prepare("middle");
    run("disk full");
    start();
    playAWhile(30);
    run("disk ok\n wait 4");
    playAWhile(10);
}

TEST_F(Robustness, ClocksThatJumpBothWaysLeaveTheGamePlayable) {
    prepare("middle");
    // The device's clock begins a month behind the save's stamps.
    run("skew -2592000");
    start();
    playAWhile();
    constexpr double kJumps[] = {3 * 86400, -10 * 86400, 86400 * 400, -1e9, 2e9, -3600, 59};
    for (const double jump : kJumps) {
        SCOPED_TRACE(jump);
        run(fmt::format("skew {}\n wait 3", jump));
        expectToLeaveEveryWindow();
        playAWhile();
        EXPECT_GE(DataVIro81Wrapper::crystalBfo25(), 0);
    }
    // Every clock moves, the local server's too.
    run("sleep 90000\n wait 3");
    playAWhile();
    run("pause\n sleep 7200\n resume\n wait 3");
    playAWhile();
}

}  // namespace
