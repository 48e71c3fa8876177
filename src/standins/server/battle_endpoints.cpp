/*
 * Runs the daily battle: it stores each player's best floor per day and ranks it among generated
 * rivals and the other players of the same league. startBattle() gives the date, sendFloor()
 * records a floor and returns the standing, and rankOfDay() looks up the standing for a given day.
 * Both standings come from standingOf().
 */
#include <fmt/format.h>

#include <chrono>
#include <optional>

#include "standins/server/battle_field.h"
#include "standins/server/endpoints.h"

namespace standins {
namespace {

using platform::Fields;

constexpr std::int64_t kDaySeconds = 86400;
/// Far above the top floor, which no run passes.
constexpr int kHighestFloor = 100'000;
/// The only mode that the game plays.
constexpr int kPlayMode = 1;

// Whole days since 1970 in UTC, as startBattle() reads them: 172805 seconds give day 2, or
// 1970-01-03.
std::int64_t today() {
    return serverTime() / kDaySeconds;
}

int inRange(const FormRequest& request, std::string_view name, int lowest, int highest) {
    const int value = request.integer(name);
    if (value < lowest || value > highest) throw Refusal{Status::BadRequest, std::string(name) + " is out of range"};
    return value;
}

void checkBattle(const FormRequest& request) {
    // Equal bounds admit just the one mode.
    inRange(request, "s_playMode", kPlayMode, kPlayMode);
    inRange(request, "s_league", 0, BattleField::kLeagues - 1);
}

// The player is included in players, and rank counts from 1.
struct Standing {
    int floor;
    int players;
    int rank;
};

/// The player's place among the rivals and the other players of their day and league.
std::optional<Standing> standingOf(Database& database, std::int64_t day, std::int64_t mid) {
    const auto rows = database.run("SELECT league, floor FROM battle_runs WHERE day = ? AND mid = ?", {day, mid});
    if (rows.empty()) return std::nullopt;
    const int league = static_cast<int>(rows[0][0].integer());
    const int floor = static_cast<int>(rows[0][1].integer());

    // The CASE has no ELSE, so rows that are not higher give NULL, which count() skips. The
    // player's own row is left out here and added back as the 1 in each sum below.
    const auto others = database.run(
        "SELECT count(*), count(CASE WHEN floor > ? THEN 1 END) FROM battle_runs WHERE day = ? AND league = ? AND "
        "mid != ?",
        {floor, day, league, mid});
    // The field depends only on day and league, so it is rebuilt rather than stored. With 420
    // rivals, above() giving 12, and three other players of whom one is higher, the result is 424
    // players and rank 12 + 1 + 1 = 14.
    const BattleField rivals(day, league);
    return Standing{floor, rivals.size() + 1 + static_cast<int>(others.at(0)[0].integer()),
                    rivals.above(floor) + 1 + static_cast<int>(others.at(0)[1].integer())};
}

Fields withTime(Fields fields) {
    fields.set("time", std::to_string(serverTime()));
    return fields;
}

Fields startBattle(const FormRequest&) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{today()}}};
    return withTime({{"date", fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                                          static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()))}});
}

/// A day's floor only ever rises, and stays in the league in which the day began.
Fields sendFloor(Database& database, const FormRequest& request) {
    checkBattle(request);
    const std::int64_t mid = request.id("s_mid");
    const int floor = inRange(request, "s_floor", 1, kHighestFloor);
    // The update touches only the floor: 40 in league 1, then 35 in league 2, leaves 40 in league
    // 1.
    database.run(
        "INSERT INTO battle_runs (day, mid, league, floor) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (day, mid) DO UPDATE SET floor = max(floor, excluded.floor)",
        {today(), mid, request.integer("s_league"), floor});

    const Standing standing =
        standingOf(database, today(), mid).value();  // NOLINT(bugprone-unchecked-optional-access): just written
    // Reports the stored floor, which may be higher than the one just sent.
    return withTime({{"sendFloor", std::to_string(standing.floor)},
                     {"GetSum", std::to_string(standing.players)},
                     {"GetRank", std::to_string(standing.rank)}});
}

Fields rankOfDay(Database& database, const FormRequest& request) {
    checkBattle(request);
    // The ranking uses the league stored with the run; the one in the request is only checked for
    // range.
    const std::optional<Standing> standing = standingOf(database, request.id("s_dayID"), request.id("s_mid"));
    if (!standing) return withTime({{"DataDelete", "1"}});
    return withTime({{"GetScore", std::to_string(standing->floor)},
                     {"GetSum", std::to_string(standing->players)},
                     {"GetRank", std::to_string(standing->rank)}});
}

}  // namespace

void addBattleEndpoints(Router& router, ServerState& state) {
    state.database.run(
        "CREATE TABLE IF NOT EXISTS battle_runs (day INTEGER, mid INTEGER, league INTEGER NOT NULL, "
        "floor INTEGER NOT NULL, PRIMARY KEY (day, mid))");

    // The wrapper makes bind_front keep a reference to the one database instead of a copy.
    const auto database = std::ref(state.database);
    router.form("/quenvale/var161/TiRaCurrentData.php", "battle_start", startBattle);
    router.form("/quenvale/var161/TiRaSendFl.php", "battle", std::bind_front(sendFloor, database));
    router.form("/quenvale/var161/TiRaGetZyuni.php", "battle", std::bind_front(rankOfDay, database));
}

}  // namespace standins
