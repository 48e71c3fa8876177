/*
 * Answers the game's rankings with histograms that mix the simulated rivals with the real players,
 * and stores the run times that one of them is built from. Each ranking first counts the rivals in
 * a map, then adds the grouped rows of a query, and reply writes the map out in key order. The top
 * floors come from player_statistics, which the statistics uploads fill; the run times come from
 * floor_times.
 */
#include <fmt/format.h>

#include <map>

#include "standins/server/endpoints.h"
#include "standins/server/rivals.h"

namespace standins {
namespace {

using platform::Fields;
using Histogram = std::map<std::int64_t, std::int64_t>;

/// The fields of an upload, by milestone.
constexpr std::array kTimeFields{"s_f100", "s_f500", "s_f1000", "s_f1500", "s_f2000"};

/// "[k:v,k:v]", by key.
Fields reply(const Histogram& histogram) {
    // Two players at 3 and one at 7 give "[3:2,7:1]"; an empty histogram gives "[]".
    std::string pieces;
    for (const auto& [key, players] : histogram)
        pieces += fmt::format("{}{}:{}", pieces.empty() ? "" : ",", key, players);
    return {{"outstr", "[" + pieces + "]"}};
}

void addRows(Histogram& histogram, const std::vector<Database::Row>& rows) {
    // Adds to the count instead of setting it, since a rival may already stand at the same key.
    for (const Database::Row& row : rows) histogram[row[0].integer()] += row[1].integer();
}

/// The rivals' top floors, and the players' as their statistics last gave them.
Fields topFloors(Database& database, const FormRequest&) {
    Histogram histogram;
    for (const Rival& rival : rivals()) ++histogram[rival.topFloor];
    // Statistics are stored as text, hence the cast, without which floors would be grouped as
    // strings.
    addRows(histogram, database.run("SELECT CAST(value AS INTEGER) AS floor, count(*) FROM player_statistics "
                                    "WHERE name = 's_BestFloor' AND floor > 0 GROUP BY floor"));
    return reply(histogram);
}

/// One histogram for all five milestones, since a request does not say which one it is for: the times of all.
Fields runTimes(Database& database, const FormRequest& request) {
    if (request.text("s_type") != "t1") throw Refusal{Status::BadRequest, "s_type is not t1"};
    if (request.integer("s_time") < 0) throw Refusal{Status::BadRequest, "s_time is negative"};
    Histogram histogram;
    for (const Rival& rival : rivals()) {
        for (const int seconds : rival.milestoneSeconds) {
            // 0 means that the milestone was never reached, here as in the query below. A rival
            // whose top floor is 700 counts twice, for floors 100 and 500.
            if (seconds > 0) ++histogram[seconds];
        }
    }
    addRows(histogram, database.run("SELECT seconds, count(*) FROM floor_times WHERE seconds > 0 GROUP BY seconds"));
    return reply(histogram);
}

Fields keepFloorTimes(Database& database, const FormRequest& request) {
    const std::int64_t mid = request.id("s_mid");
    std::array<int, kTimeFields.size()> times{};
    for (std::size_t i = 0; i < kTimeFields.size(); ++i) {
        // All five fields are read and checked before the first write.
        times[i] = request.integer(kTimeFields[i]);
        if (times[i] < 0) throw Refusal{Status::BadRequest, fmt::format("{} is negative", kTimeFields[i])};
    }
    for (std::size_t i = 0; i < kTimeFields.size(); ++i) {
        // The index pairs each field with its milestone, so kTimeFields and Rival::kMilestones
        // must keep the same order and length. A new upload replaces the row for that player and
        // milestone, whether its time is lower or higher.
        database.run("INSERT OR REPLACE INTO floor_times (mid, milestone, seconds) VALUES (?, ?, ?)",
                     {mid, Rival::kMilestones[i], times[i]});
    }
    return {{"ok", "1"}};
}

}  // namespace

void addRankingEndpoints(Router& router, ServerState& state) {
    state.database.run(
        "CREATE TABLE IF NOT EXISTS floor_times (mid INTEGER, milestone INTEGER, seconds INTEGER NOT NULL, "
        "PRIMARY KEY (mid, milestone))");

    const auto database = std::ref(state.database);
    router.form("/quenvale/var206/Ranking1_Read.php", "ranking", std::bind_front(topFloors, database));
    router.form("/quenvale/var206/Ranking2_Read.php", "ranking", std::bind_front(runTimes, database));
    router.form("/quenvale/var206/FloorTime_Write.php", "floor_time", std::bind_front(keepFloorTimes, database));
}

}  // namespace standins
