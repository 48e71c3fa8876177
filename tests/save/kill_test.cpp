/*
 * Kills a process in the middle of endless saving, then loads the records to see that the files
 * are readable and no older than the last reported round. The saver and the test share only the
 * store on disk and a pipe of round numbers. A round is reported after its saves succeed, so a
 * reported round that is absent from the disk means lost data.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro7.h"
#include "support/temp_store.h"

namespace {

using testing::Each;

/// Stamps round after round into every field, and reports each round once it is saved.
[[noreturn]] void saveForEver(int reports) {
    DataVIro7 run;
    DataVIro13 settings;
    // Goes on from the round found on disk, so rounds keep growing from one killed process to the
    // next.
    for (int round = run.lvMy.empty() ? 1 : run.lvMy[0] + 1;; ++round) {
        run.coinExp.set(round);
        run.lvMy.assign(40, round);
        run.m5ob.emplace(1000, round);
        run.gaibu = {round};
        settings.startTime.assign(3, round);
        // The chain stops at the first failed save, and then the round goes unreported.
        const bool saved =
            run.SAVE() && run.SAVE_Gaibu() && settings.SAVE() && run.BackUpSAVE() && settings.backupSave();
        if (!saved || write(reports, &round, sizeof round) != sizeof round) _exit(1);
    }
}

/// Kills a saving process `delay` after its first whole round, and returns the last round that it reported.
int killSaverAfter(std::chrono::microseconds delay) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t saver = fork();
    if (saver < 0) throw std::runtime_error("no process");
    if (saver == 0) saveForEver(ends[1]);
    close(ends[1]);

    int round = 0;
    // Blocks until one whole round is saved, so the delay counts from there and not from the fork.
    EXPECT_EQ(read(ends[0], &round, sizeof round), ssize_t{sizeof round});
    std::this_thread::sleep_for(delay);
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    while (read(ends[0], &round, sizeof round) > 0) continue;
    close(ends[0]);
    return round;
}

TEST(SaveKill, AKillAtAnyInstantLeavesAWholeSaveWithAllThatWasReported) {
    TempStore store;
    // A fixed seed repeats the same delays, from 0 to 11'999 microseconds.
    std::mt19937 random(7);
    for (int kills = 0; kills < 150; ++kills) {
        const int reported = killSaverAfter(std::chrono::microseconds(random() % 12'000));
        for (const char* file : {"viroD7", "viroD13", "bb/v39s", "bb/v63s"}) ASSERT_TRUE(store->readFile(file)) << file;

        const DataVIro7 run;
        const int round = run.lvMy.at(0);
        // The disk may be ahead, as the kill can fall between a save and its report.
        ASSERT_GE(round, reported);
        ASSERT_EQ(run.coinExp.getDouble(), round);
        ASSERT_THAT(run.m5ob.value(), Each(round));
        // gaibu has its own save call after SAVE. Killed between the two in round 8, the store
        // holds lvMy 8 and gaibu 7, so it is compared with the reported 7 and not with `round`.
        ASSERT_GE(run.gaibu.at(0), reported);
        ASSERT_GE(DataVIro13().startTime.at(DataVIro13::kLatestStart), reported);
    }
}

}  // namespace
