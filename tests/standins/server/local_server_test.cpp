/*
 * Checks the local server's common duties: telling the time, handing out player numbers, refusing
 * bad requests and looking after its database file. Most tests post a form with a request key and
 * compare the exact body or status. restart() opens the same folder again, so what survives it
 * must have come from disk.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/host/assets.h"
#include "standins/server/server_fixture.h"

namespace {

using LocalServer = ServerFixture;
using platform::Settings;
using testing::StartsWith;

constexpr const char* kMid = "/quenvale/var181/GetMID_WriteRead.php";
constexpr const char* kNid = "/quenvale/var176/GetNID.php";
constexpr const char* kNidCheck = "/quenvale/var176/GetNIDCheck.php";

TEST_F(LocalServer, TellsTheTrueTimeFirstWhateverTheDeviceClockSays) {
    // The fraction is cut off, so 100.9 seconds add 100, and the skew of a day adds nothing.
    clock.advance(100.9);
    clock.addSkew(86'400);
    EXPECT_EQ(post("//app_game/common/GetTIME.php", "time").body, "time=1800000100");
    EXPECT_THAT(post("/app_game/quenvale/var181/GetTimeAndVar.php", "time_and_version").body,
                StartsWith("time=1800000100&"));
}

TEST_F(LocalServer, KeepsEachPlayersNumbersThroughARestart) {
    // The id does not fit in 32 bits, so it has to be kept in a wider type.
    EXPECT_EQ(post(kMid, "mid", "s_id=473385600123456").body, "MID=100001");
    EXPECT_EQ(post(kNid, "nid", "s_pid=473385600123456&s_mid=100001&s_rid=100").body, "NID=500001");
    restart();
    // A new id after the restart gets the next number, which shows that the count itself was kept.
    EXPECT_EQ(post(kMid, "mid", "s_id=7").body, "MID=100002");
    EXPECT_EQ(post(kMid, "mid", "s_id=473385600123456").body, "MID=100001");
    // A changed s_rid does not lead to a new number; the player keeps the first one.
    EXPECT_EQ(post(kNid, "nid", "s_pid=473385600123456&s_mid=100001&s_rid=222").body, "NID=500001");
    EXPECT_EQ(post(kNidCheck, "nid_check", "s_nid=500001").body, "ok=1");
    EXPECT_EQ(post(kNidCheck, "nid_check", "s_nid=500002").status, 404);
}

TEST_F(LocalServer, RefusesBadRequestsAndChangesNothing) {
    EXPECT_EQ(send(kMid, "s_id=1").status, 403);
    // A valid key of another page is refused just like a missing one.
    EXPECT_EQ(post(kMid, "nid", "s_id=2").status, 403);
    EXPECT_EQ(post("/quenvale/Nothing.php", "mid").status, 404);
    for (const char* fields : {"", "s_id=", "s_id=0", "s_id=1.5", "s_id=3');DROP+TABLE+mids;--"}) {
        EXPECT_EQ(post(kMid, "mid", fields).status, 400) << fields;
    }
    EXPECT_EQ(post(kMid, "mid", "s_id=4&padding=" + std::string(3'000'000, 'x')).status, 413);
    EXPECT_EQ(send(kMid, "junk", "multipart/form-data; boundary=b").status, 400);

    // A body of about 100 kB is accepted, while 3 MB is not. The number is still the first one, so
    // the refused requests used none up.
    EXPECT_EQ(post(kMid, "mid", "s_id=5&padding=" + std::string(100'000, 'x')).body, "MID=100001");
}

TEST_F(LocalServer, ReadsTheFieldsOfAMultipartForm) {
    std::string body;
    http.postMultipart(server->baseUrl() + kMid, {{"s_key", Settings::text("request_keys.mid")}, {"s_id", "9"}},
                       {"zip5", "a.zip", "bytes"}, [&](const auto& response) { body = response.body; });
    // The reply arrives through the world's client, which needs frames to call back.
    frames();
    EXPECT_EQ(body, "MID=100001");
}

TEST_F(LocalServer, SetsADamagedDatabaseAsideButNeedsItsFolder) {
    // The server has to let go of its database before the file is overwritten.
    server.reset();
    std::ofstream(folder.path() / "server.sqlite") << std::string(4096, '?');
    // The new server finds a file that is no database, moves it to the ".damaged" name and starts
    // with a fresh one.
    restart();
    EXPECT_EQ(post(kMid, "mid", "s_id=1").status, 200);
    EXPECT_TRUE(exists(folder.path() / "server.sqlite.damaged"));

    // The parent of this path is a file, so the folder cannot be made and the start fails.
    EXPECT_THROW(standins::LocalServer(folder.path() / "server.sqlite" / "inside"), platform::StartupError);
}

TEST_F(LocalServer, StandsInOnlyForTheHostsThatAreNotSet) {
    Settings::set("servers.game", std::string("https://game.example.org"));
    const auto standIn = standins::LocalServer::startIfNeeded(folder.path() / "other");
    EXPECT_EQ(Settings::text("servers.game"), "https://game.example.org");
    EXPECT_EQ(Settings::text("servers.backend"), standIn->baseUrl());
    // Both hosts are set by now, so no second server starts.
    EXPECT_FALSE(standins::LocalServer::startIfNeeded(folder.path() / "unused"));
}

}  // namespace
