/*
 * Plays the game against a disk without room and against clocks that jump, and checks that it
 * stays playable and that its save survives. Most cases share the fixture's one running game and
 * drive it with script commands. The full disk case with a kill runs each launch in a process of
 * its own on one data folder, so that only what reached the disk passes from one launch to the
 * next.
 */
#include "online/time_ranking/time_ranking_mana.h"
#include "platform/host/settings.h"
#include "platform/storage/save_store.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/quests/kuesuto_mana.h"
#include "playtest/interpreter.h"
#include "robustness/robust_game.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "support/temp_store.h"
#include "support/test_world.h"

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
    // The holdings on disk before the disk fills up are what the save must still show after all
    // the play that follows.
    const Holdings before = Holdings::onDisk();
    ASSERT_EQ(before.crystals, 45);

    run("disk full");
    playAWhile(longForm() ? 600 : 60);
    // Pausing and resuming comes on top of the play, still without room, before the disk is
    // compared.
    run("pause\n wait 1\n resume\n wait 3");
    EXPECT_EQ(Holdings::onDisk(), before);
    for (const char* file : {"viroD7", "viroD13", "viroD73", "viroD81"})
        EXPECT_TRUE(platform::SaveStore::current().readFile(file)) << file;

    run("disk ok\n wait 4\n pause\n wait 1\n resume\n wait 1");
    // Compares the disk with the running game rather than with the old 45, since the play in
    // between may have changed the crystals.
    EXPECT_EQ(Holdings::onDisk().crystals, DataVIro81Wrapper::crystalBfo25());
}

TEST_F(Robustness, ADiskThatIsFullFromTheLaunchOnStillPlays) {
    prepare("middle");
    run("disk full");
    // The disk is filled before the start, so the launch itself already meets it.
    start();
    playAWhile(30);
    run("disk ok\n wait 4");
    playAWhile(10);
}

TEST(FullDisk, WhatChangedWhileTheDiskWasFullIsWrittenOnceThereIsRoomEvenIfTheGameIsKilled) {
    const TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const double now = TestWorld::kStart + 600;
    const int day = static_cast<int>(now / 86400);
    const std::string start = "launch\n wait 2.3\n tap 270 500\n wait 1.5\n";
    ASSERT_EQ(inOwnProcess([&] { playIn(data, TestWorld::kStart, preparedSave("middle") + start + "wait 6\n quit"); }),
              "");

    // The network time is kept under a plain key, and the timed battle and the quest's goals in file 98.
    const auto play = [](playtest::Playtest& game) {
        // Both changes are made while the disk is full, and five more seconds pass before there is
        // room. The kill comes three seconds later with no pause or quit, so the writing must have
        // happened within those seconds by itself.
        MainGame::inst->mainParaMana->timeRankingMana->timeRankingStartPlay(0);
        MainGame::inst->kuestMana->startKuesut();
        for (const char* command : {"wait 5", "disk ok", "wait 3", "kill"})
            if (playtest::interpret(game, command)["ok"] != true) throw playtest::Failure(command);
    };
    ASSERT_EQ(inOwnProcess([&] { playIn(data, now, "disk full\n" + start, play); }), "");

    {
        // The block closes this store before the next launch opens the same folder.
        const platform::SaveStore store(data / "save", platform::Settings::text("save.password"));
        EXPECT_GE(store.readAs<double>("irana/glrt").value, now);
        EXPECT_EQ(store.readAs<int>("viroD98?tag=startBattleDayID").value, day);
        EXPECT_FALSE(store.readAs<std::vector<int>>("viroD98?tag=kuriaLine").value.empty());
    }

    // And the next launch knows that today's battle has begun.
    EXPECT_EQ(inOwnProcess([&] {
                  playIn(data, now + 60, start, [&](playtest::Playtest&) {
                      if (MainGame::inst->mainParaMana->timeRankingMana->startBattleDayID != day)
                          throw playtest::Failure("the battle was forgotten");
                  });
              }),
              "");
}

TEST_F(Robustness, ClocksThatJumpBothWaysLeaveTheGamePlayable) {
    prepare("middle");
    // The device's clock begins a month behind the save's stamps.
    run("skew -2592000");
    start();
    playAWhile();
    // Seconds forward and back, from 59 up to 2e9, which is more than sixty years.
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
