/*
 * Serves the JSON calls under /backend: login, player data, events, statistics and leaderboards,
 * all kept in the database. Login exchanges a custom id for a ticket. Every other route first
 * passes through authenticate(), which turns the ticket into an account id, and then hands a Call
 * to its handler. Input that breaks a limit is answered by throwing a Refusal.
 */
#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>

#include "platform/host/settings.h"
#include "standins/server/endpoints.h"

namespace standins {
namespace {

using platform::Json;

// Lengths are in bytes, so 128 allows only 64 letters that take two bytes each in UTF-8.
constexpr std::size_t kLongestName = 128;
constexpr std::size_t kLongestValue = std::size_t{64} * 1024;
constexpr int kMostEntries = 100;
constexpr std::size_t kAccountIdLength = 16;

/// One call by a player who is logged in.
struct Call {
    // The database and the request are held by reference, so a Call must not outlive the request
    // that it answers.
    Database& database;
    std::string accountId;
    const Json& request;
};

/// Custom ids and tickets are credentials, so only their digests are stored.
std::string digestOf(const std::string& secret) {
    // Gives 64 uppercase hex digits. Account ids and stored digests are compared as text, so
    // changing the case or the format would cut existing accounts off from their rows.
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string newTicket() {
    std::array<unsigned char, 16> bytes;
    // The array is uninitialised until this succeeds, so a failure must stop the login. The 16
    // bytes become 32 hex digits.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("No random bytes for a ticket");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string checkedName(std::string name) {
    if (name.empty() || name.size() > kLongestName) throw Refusal{Status::BadRequest, "A name is empty or too long"};
    return name;
}

std::string nameIn(const Json& request, std::string_view field) {
    return checkedName(required(request[field].string(), field));
}

std::string checkedValue(std::string value) {
    // Unlike a name, a value may be empty; 65536 bytes still pass.
    if (value.size() > kLongestValue) throw Refusal{Status::TooLarge, "A value is too long"};
    return value;
}

const Json::Object& objectIn(const Json& request, std::string_view field) {
    if (!request[field].isObject()) throw Refusal{Status::BadRequest, fmt::format("{} is not an object", field)};
    return request[field].members();
}

int countIn(const Json& request, std::string_view field, int most) {
    const int count = required(request[field].int32(), field);
    // Both ends are allowed, so a count of 0 passes and yields an empty page.
    if (count < 0 || count > most) throw Refusal{Status::BadRequest, fmt::format("{} is out of range", field)};
    return count;
}

Json done() {
    return Json::object({{"ok", true}});
}

Json login(Database& database, const std::string& titleId, const Json& request) {
    if (nameIn(request, "titleId") != titleId) throw Refusal{Status::Forbidden, "Unknown title"};
    const std::string digest = digestOf(nameIn(request, "customId"));
    // Derived, not counted, so that a backup restored on another machine finds the account id that it recorded.
    const std::string accountId = digestOf(digest).substr(0, kAccountIdLength);
    // Creates the account at the first login and leaves an existing row untouched, with its name
    // and last login.
    database.run("INSERT OR IGNORE INTO accounts (id, custom_id_digest) VALUES (?, ?)", {accountId, digest});
    const auto account =
        database.run("SELECT display_name, last_login FROM accounts WHERE custom_id_digest = ?", {digest}).at(0);

    // Follows the SELECT, so that the answer carries the previous login time: logins at 1000 and
    // 5000 report 0, the column's default, and then 1000. The new digest overwrites the old one,
    // so an account has one valid ticket, and logging in elsewhere ends the earlier session.
    const std::string ticket = newTicket();
    database.run("UPDATE accounts SET ticket_digest = ?, last_login = ? WHERE id = ?",
                 {digestOf(ticket), serverTime(), accountId});
    return Json::object({{"ticket", ticket},
                         {"accountId", accountId},
                         {"entityId", accountId},
                         {"entityType", "player"},
                         {"displayName", account[0].isNull() ? Json() : Json(account[0].text())},
                         {"lastLoginTime", account[1].integer()}});
}

Call authenticate(Database& database, const Json& request) {
    const std::string digest = digestOf(request["ticket"].string().value_or(""));
    const auto rows = database.run("SELECT id FROM accounts WHERE ticket_digest = ?", {digest});
    if (rows.empty()) throw Refusal{Status::Unauthorized, "Unknown ticket"};
    return {database, rows[0][0].text(), request};
}

Json setDisplayName(const Call& call) {
    call.database.run("UPDATE accounts SET display_name = ? WHERE id = ?",
                      {nameIn(call.request, "name"), call.accountId});
    return done();
}

// Ignores the player, but still needs a valid ticket because it is reached through kCalls.
Json readTime(const Call&) {
    return Json::object({{"time", serverTime()}});
}

Json readTitleData(const Call&) {
    const Json ad = Json::object({{"Reward_Orla", 10}, {"Reward_ZEB", 10}, {"Banner_Orla", 10}});
    const Json versionDemands = Json::object({{"Items", Json::Array{}}});
    // AD and VerUP are JSON texts inside JSON strings, so the receiver has to parse each of them a
    // second time.
    return Json::object({{"data", Json::object({{"AD", ad.dump()}, {"VerUP", versionDemands.dump()}})}});
}

Json readUserData(const Call& call) {
    Json data = Json::object();
    for (const auto& row : call.database.run("SELECT key, value FROM user_data WHERE account = ?", {call.accountId})) {
        data.set(row[0].text(), row[1].text());
    }
    return Json::object({{"data", data}});
}

Json writeUserData(const Call& call) {
    // Writes only the keys that were sent; the player's other keys keep their values.
    for (const auto& [key, value] : objectIn(call.request, "data")) {
        call.database.run("REPLACE INTO user_data VALUES (?, ?, ?)",
                          {call.accountId, checkedName(key), checkedValue(required(value.string(), key))});
    }
    return done();
}

Json writeEvent(const Call& call) {
    // The size limit applies to the body as dumped JSON text. RETURNING hands back the new row's
    // id without a second query.
    const auto rows = call.database.run(
        "INSERT INTO events (account, time, name, body) VALUES (?, ?, ?, ?) RETURNING id",
        {call.accountId, serverTime(), nameIn(call.request, "name"), checkedValue(call.request["body"].dump())});
    return Json::object({{"eventId", std::to_string(rows.at(0)[0].integer())}});
}

Json writeStatistics(const Call& call) {
    for (const auto& [name, value] : objectIn(call.request, "statistics")) {
        // The newest value wins, even a lower one: 120 followed by 80 leaves 80.
        call.database.run("REPLACE INTO statistics VALUES (?, ?, ?)",
                          {checkedName(name), call.accountId, required(value.int32(), name)});
    }
    return done();
}

// Positions count from 0 and go on from start. Ties are ordered by account, which makes the order
// total, so pages neither overlap nor skip while the data stands still. readAroundPlayer() relies
// on this same order.
Json leaderboardFrom(const Call& call, std::int64_t start, int count) {
    const auto rows = call.database.run(
        "SELECT account, coalesce(display_name, ''), value FROM statistics JOIN accounts ON id = account "
        "WHERE name = ? ORDER BY value DESC, account LIMIT ? OFFSET ?",
        {nameIn(call.request, "statistic"), count, start});
    Json::Array entries;
    for (const auto& row : rows) {
        entries.push_back(Json::object({{"accountId", row[0].text()},
                                        {"displayName", row[1].text()},
                                        {"position", start++},
                                        {"value", row[2].integer()}}));
    }
    return Json::object({{"entries", entries}});
}

Json readTop(const Call& call) {
    return leaderboardFrom(call, countIn(call.request, "start", std::numeric_limits<int>::max()),
                           countIn(call.request, "count", kMostEntries));
}

Json readAroundPlayer(const Call& call) {
    // Counts the rows that leaderboardFrom() would list before the player, ties included, which is
    // the player's position. The two orderings must change together. A player without this
    // statistic matches nothing and gets 0, so the page starts at the top.
    const auto ahead = call.database.run(
        "SELECT count(*) FROM statistics other JOIN statistics own USING (name) WHERE name = ? AND own.account = ? "
        "AND (other.value > own.value OR (other.value = own.value AND other.account < own.account))",
        {nameIn(call.request, "statistic"), call.accountId});
    const int count = countIn(call.request, "count", kMostEntries);
    // Puts about half the page ahead of the player: position 7 with count 5 starts at 7 - 2 = 5
    // and covers 5 to 9. Position 1 would start at -1 and is raised to 0.
    return leaderboardFrom(call, std::max<std::int64_t>(ahead.at(0)[0].integer() - count / 2, 0), count);
}

// Calls that need a ticket; an entry here is enough to add one, as the loop in
// addBackendEndpoints() wraps each in authenticate(). Login stays outside, since it issues the
// ticket.
constexpr std::pair<const char*, Json (*)(const Call&)> kCalls[] = {
    {"/backend/display-name", setDisplayName},
    {"/backend/time", readTime},
    {"/backend/title-data", readTitleData},
    {"/backend/user-data/read", readUserData},
    {"/backend/user-data/write", writeUserData},
    {"/backend/event", writeEvent},
    {"/backend/statistics", writeStatistics},
    {"/backend/leaderboard/top", readTop},
    {"/backend/leaderboard/around", readAroundPlayer},
};

// The REPLACE statements name no columns, so they depend on the column order here. A table that
// already exists is left as it is, whatever changes in these texts.
constexpr Sql kTables[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, custom_id_digest TEXT NOT NULL UNIQUE, "
    "ticket_digest TEXT, display_name TEXT, last_login INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS user_data (account TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (account, key))",
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, account TEXT, time INTEGER, name TEXT, body TEXT)",
    "CREATE TABLE IF NOT EXISTS statistics (name TEXT, account TEXT, value INTEGER, PRIMARY KEY (name, account))",
};

}  // namespace

void addBackendEndpoints(Router& router, ServerState& state) {
    Database& database = state.database;
    for (const Sql table : kTables) database.run(table);

    // The title id is read once, at registration. The handlers keep a reference to the database,
    // so the state must outlive the router's use of them.
    router.json("/backend/login",
                std::bind_front(login, std::ref(database), platform::Settings::text("backend.title_id")));
    for (const auto& [path, answer] : kCalls) {
        router.json(path, [&database, answer](const Json& request) { return answer(authenticate(database, request)); });
    }
}

}  // namespace standins
