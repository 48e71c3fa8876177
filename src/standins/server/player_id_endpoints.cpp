/*
 * Hands out the numbers that identify a player, MIDs and NIDs, and records the confirmation of a
 * NID. Both kinds are issued by an insert that does nothing for a player already known, followed
 * by a select that finds the old or new row alike. Taking the highest number plus one relies on
 * requests running one at a time, each in its transaction.
 */
#include "standins/server/endpoints.h"

namespace standins {
namespace {

using platform::Fields;

constexpr std::int64_t kFirstMid = 100'001;
constexpr std::int64_t kFirstNid = 500'001;

/// Asking again, as a game does whose reply was lost, gives the same number.
Fields issueMid(Database& database, const FormRequest& request) {
    const std::int64_t playerId = request.id("s_id");
    // On an empty table max is NULL, so coalesce falls back to the first number. If player 7 gets
    // 100001 and player 9 gets 100002, a repeat by player 7 breaks the UNIQUE rule, is ignored,
    // and the select below returns 100001.
    database.run("INSERT OR IGNORE INTO mids (mid, player_id) SELECT coalesce(max(mid) + 1, ?), ? FROM mids",
                 {kFirstMid, playerId});
    const auto rows = database.run("SELECT mid FROM mids WHERE player_id = ?", {playerId});
    return {{"MID", std::to_string(rows.at(0)[0].integer())}};
}

/// The MID need not be one of ours: a restored backup brings its own from another machine.
Fields issueNid(Database& database, const FormRequest& request) {
    const std::int64_t playerId = request.id("s_pid");
    database.run(
        "INSERT OR IGNORE INTO nids (nid, player_id, mid, request_number) "
        "SELECT coalesce(max(nid) + 1, ?), ?, ?, ? FROM nids",
        {kFirstNid, playerId, request.id("s_mid"), request.id("s_rid")});
    const auto rows = database.run("SELECT nid FROM nids WHERE player_id = ?", {playerId});
    return {{"NID", std::to_string(rows.at(0)[0].integer())}};
}

Fields confirmNid(Database& database, const FormRequest& request) {
    // RETURNING yields a row only if the NID exists. Confirming twice matches again and succeeds.
    const auto rows = database.run("UPDATE nids SET confirmed = 1 WHERE nid = ? RETURNING nid", {request.id("s_nid")});
    if (rows.empty()) throw Refusal{Status::NotFound, "No such NID"};
    return {{"ok", "1"}};
}

}  // namespace

void addPlayerIdEndpoints(Router& router, ServerState& state) {
    state.database.run("CREATE TABLE IF NOT EXISTS mids (mid INTEGER PRIMARY KEY, player_id INTEGER NOT NULL UNIQUE)");
    state.database.run(
        "CREATE TABLE IF NOT EXISTS nids (nid INTEGER PRIMARY KEY, player_id INTEGER NOT NULL UNIQUE, "
        "mid INTEGER NOT NULL, request_number INTEGER NOT NULL, confirmed INTEGER NOT NULL DEFAULT 0)");

    // std::bind_front would otherwise try to copy the database, which cannot be copied. The state
    // must therefore outlive the router.
    const auto database = std::ref(state.database);
    router.form("/quenvale/var181/GetMID_WriteRead.php", "mid", std::bind_front(issueMid, database));
    router.form("/quenvale/var176/GetNID.php", "nid", std::bind_front(issueNid, database));
    router.form("/quenvale/var176/GetNIDCheck.php", "nid_check", std::bind_front(confirmNid, database));
}

}  // namespace standins
