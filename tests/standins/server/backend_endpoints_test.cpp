/*
 * Drives the game's HTTP client against the local server: accounts, user data, events and
 * leaderboards. Each request goes through ask(), which passes the arguments on, adds the two
 * callbacks, runs the frames and returns the value. login() comes first in the tests that store
 * data, since the later calls act for the account it opened.
 */
#include <gmock/gmock.h>

#include "platform/services/http_backend.h"
#include "standins/server/server_fixture.h"

namespace {

using platform::Backend;
using platform::Fields;
using testing::ElementsAre;
using testing::FieldsAre;

/// The game's client against the local server.
struct LocalBackend : ServerFixture {
    /// Makes one call and waits for its result; after an error `refusal` holds the status.
    template <class Result, class... Parameters>
    Result ask(void (Backend::*call)(Parameters...), const auto&... arguments) {
        // The success callback takes any number of values. A call that succeeds without one leaves
        // the default, so ask<bool> can return false for a write that went through; `refusal`
        // tells a failure from a success.
        Result result{};
        refusal = 0;
        ((*client).*call)(
            arguments..., [&](const auto&... value) { ((result = value), ...); },
            [this](const Backend::Error& error) { refusal = error.httpStatus; });
        frames();
        return result;
    }

    Backend::Account login(const std::string& customId) {
        // A new client for each login, so that nothing carries over from the previous account.
        client.emplace(http, server->baseUrl(), "quenvale");
        return ask<Backend::Account>(&Backend::login, client->titleId(), customId);
    }

    std::optional<platform::HttpBackend> client{std::in_place, http, server->baseUrl(), "quenvale"};
    int refusal = 0;
};

TEST_F(LocalBackend, KeepsAccountsApartAndThroughARestart) {
    const Backend::Account created = login("first-secret");
    EXPECT_FALSE(created.displayName);
    ask<bool>(&Backend::setDisplayName, "No Name");
    ask<bool>(&Backend::writeUserData, Fields{{"BestFloor", "1"}, {"Sys", "'); DROP TABLE user_data;--"}});
    // A second write replaces only the keys it names: BestFloor becomes 2 and Sys stays.
    ask<bool>(&Backend::writeUserData, Fields{{"BestFloor", "2"}});
    restart();

    EXPECT_NE(login("second-secret").accountId, created.accountId);
    EXPECT_TRUE(ask<Fields>(&Backend::readUserData).empty());

    const Backend::Account again = login("first-secret");
    EXPECT_EQ(again.accountId, created.accountId);
    EXPECT_EQ(again.displayName, "No Name");
    EXPECT_EQ(ask<Fields>(&Backend::readUserData),
              (Fields{{"BestFloor", "2"}, {"Sys", "'); DROP TABLE user_data;--"}}));

    // Closes the server before its file is read. The custom id must not stand in the file as plain
    // text.
    server.reset();
    EXPECT_EQ(platform::readWholeFile(folder.path() / "server.sqlite").value().find("first-secret"), std::string::npos);
}

TEST_F(LocalBackend, RefusesStrangersAndStoresNoPartOfABadWrite) {
    // The client has not logged in yet, hence 401.
    ask<Fields>(&Backend::readUserData);
    EXPECT_EQ(refusal, 401);
    ask<Backend::Account>(&Backend::login, "another title", "secret");
    EXPECT_EQ(refusal, 403);
    EXPECT_EQ(send("/backend/login", "[not json", "application/json").status, 400);

    login("secret");
    // One value is too large, so the whole write is refused and "good" is not stored either.
    ask<bool>(&Backend::writeUserData, Fields{{"good", "1"}, {"huge", std::string(100'000, 'x')}});
    EXPECT_EQ(refusal, 413);
    EXPECT_TRUE(ask<Fields>(&Backend::readUserData).empty());
    // The refusal does not end the session: the next call is still answered.
    EXPECT_EQ(ask<std::string>(&Backend::writeEvent, "Game_VKR_Non", platform::Json()), "1");
}

// The players arrive out of order, and "other" holds the negated floor, so a ranking by the wrong
// statistic would come out reversed.
TEST_F(LocalBackend, RanksPlayersByAStatistic) {
    std::map<int, std::string> accounts;
    for (const int floor : {50, 10, 40, 30, 20}) {
        accounts[floor] = login("player" + std::to_string(floor)).accountId;
        ask<bool>(&Backend::writeStatistics, Backend::Statistics{{"floor", floor}, {"other", -floor}});
    }
    // Positions count from 0, and a player who set no display name has an empty one.
    const auto entry = [&](int position, int floor) { return FieldsAre(accounts[floor], "", position, floor); };
    EXPECT_THAT(ask<Backend::Leaderboard>(&Backend::readLeaderboard, "floor", 0, 2),
                ElementsAre(entry(0, 50), entry(1, 40)));
    // The last login was the player of floor 20, at position 3, so three entries around it are
    // positions 2 to 4.
    EXPECT_THAT(ask<Backend::Leaderboard>(&Backend::readLeaderboardAroundPlayer, "floor", 3),
                ElementsAre(entry(2, 30), entry(3, 20), entry(4, 10)));
}

}  // namespace
