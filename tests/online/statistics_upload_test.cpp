/*
 * Checks when player statistics are uploaded, by letting game time pass and reading the latest
 * value of a field from the server's database. The profile goes out by itself after play starts,
 * while spending crystals and changes to items start countdowns of their own.
 */
#include <gtest/gtest.h>

#include "online/reports/server_player181.h"
#include "play/economy/main_parame_mana.h"
#include "save/records/data_v_iro73.h"
#include "standins/server/database.h"
#include "support/running_game.h"

namespace {

class StatisticsUploads : public RunningGame {
protected:
    /// What the server last heard of a field; empty for nothing.
    std::string uploaded(const std::string& name) {
        const auto rows = standins::Database(folder.path() / "server/server.sqlite")
                              .run("SELECT value FROM player_statistics WHERE name = ?", {name});
        return rows.empty() ? "" : rows[0][0].text();
    }
};

TEST_F(StatisticsUploads, TheProfileIsTriedUntilItArrivesButNotSoonAfterTheLastOne) {
    // The test clock starts at 1800000000, so the last upload was 100 s ago. The first wait is too
    // soon for another, and the second passes without a network.
    run("put irana/viroD284?tag=ServerPlaDataPlaUPDUnixTime double 1799999900");
    start();
    run("wait 12");
    EXPECT_EQ(uploaded("s_var"), "");
    run("net off\n wait 12\n net on");
    EXPECT_EQ(uploaded("s_var"), "");
    run("wait 12");
    EXPECT_EQ(uploaded("s_var"), "209");
    EXPECT_EQ(uploaded("s_Item"), "[]");
}

TEST_F(StatisticsUploads, EachEventRestartsItsCountdown) {
    start();
    run("wait 15");
    auto& economy = find<MainParameMana>();
    economy.addCrP(50);
    // Just spending is counted, 3 + 4 = 7, and not the 50 received. The second event comes after
    // 100 s and restarts the countdown, which therefore ends about 150 s after it, not after the
    // first.
    economy.addCrP(-3);
    run("wait 100");
    economy.addCrP(-4);
    run("wait 149");
    EXPECT_EQ(uploaded("s_UseCrystal"), "0");
    run("wait 2");
    EXPECT_EQ(uploaded("s_UseCrystal"), "7");

    // Items are listed up to the last one owned, so the untouched item 1 appears as 0.
    DataVIro73::inst().itemLV[0] = 3;
    DataVIro73::inst().itemLV[2] = 5;
    ServerPlayer181::SendPlayerDataAndPlayerItem_OnTimer();
    run("wait 7.5");
    EXPECT_EQ(uploaded("s_Item"), "[3,0,5]");
}

}  // namespace
