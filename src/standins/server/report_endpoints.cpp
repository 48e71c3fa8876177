/*
 * Keeps what the game sends in about a player: statistics, backups of the save data, and written
 * reports. Statistics and backups live in tables where a new upload replaces the old value under
 * the same key, so repeating an upload does no harm. A report takes its number from a table row,
 * but its contents go to files in the server's folder.
 */
#include <fmt/format.h>

#include <array>

#include "platform/storage/files.h"
#include "standins/server/endpoints.h"

namespace standins {
namespace {

using platform::Fields;

const Fields kAccepted{{"ok", "1"}};

/// What all three statistics uploads carry.
constexpr std::array kCounters{"s_PlayTime",    "s_RunTimes",    "s_ResetTimes", "s_BestFloor", "s_UseCrystal",
                               "s_FreeCrystal", "s_LeftCrystal", "s_EnemyDead",  "s_EnamyMake"};

/// Keeps the latest value of every field, by player.
Fields keepStatistics(Database& database, const FormRequest& request) {
    const std::int64_t mid = request.id("s_mid");
    // The nine counters must be present and numeric before anything is stored. Other fields are
    // kept as they come.
    for (const char* counter : kCounters) required(request.fields.number(counter), counter);
    for (const auto& [name, value] : request.fields) {
        // The request key is not a statistic, and the MID is already part of each row's key.
        if (name == "s_key" || name == "s_mid") continue;
        // One row per field: a field that this upload lacks keeps its earlier value, even if
        // another of the three upload kinds wrote it. The ranking of top floors reads
        // "s_BestFloor" from here.
        database.run("INSERT OR REPLACE INTO player_statistics (mid, name, value) VALUES (?, ?, ?)",
                     {mid, name, value});
    }
    return kAccepted;
}

Fields saveBackup(Database& database, const FormRequest& request) {
    database.run("INSERT OR REPLACE INTO backups (game, slot, data) VALUES (?, ?, ?)",
                 {request.id("s_gid"), request.id("s_id"), request.text("s_mdata")});
    return kAccepted;
}

Fields loadBackup(Database& database, const FormRequest& request) {
    const auto rows =
        database.run("SELECT data FROM backups WHERE game = ? AND slot = ?", {request.id("s_gid"), request.id("s_id")});
    // An empty slot is a normal answer with status 200, not a refusal.
    if (rows.empty()) return {{"ok", "0"}};
    return {{"sdata", rows[0][0].text()}};
}

/// A report becomes reports/<number>.txt, with its save files beside it in <number>.zip.
Fields keepReport(ServerState& state, const FormRequest& request) {
    const std::string text = fmt::format("{}\n\n{}\n", request.text("subject"), request.text("message"));
    // SQLite assigns the number. If a file cannot be written below, the refusal rolls this row
    // back.
    const auto rows = state.database.run("INSERT INTO reports (time) VALUES (?) RETURNING number", {serverTime()});

    const auto keep = [&](std::string_view extension, std::string_view bytes) {
        const std::string name = fmt::format("{}.{}", rows.at(0)[0].integer(), extension);
        // A result that tests true means failure.
        if (platform::replaceFile(state.folder / "reports" / name, bytes)) {
            throw Refusal{Status::Failed, "The report cannot be kept"};
        }
    };
    // The archive is optional and is written first, so by the time <number>.txt appears its
    // archive is already in place.
    if (const auto zip = request.files.text("zip5")) keep("zip", *zip);
    keep("txt", text);
    return kAccepted;
}

}  // namespace

void addReportEndpoints(Router& router, ServerState& state) {
    state.database.run(
        "CREATE TABLE IF NOT EXISTS player_statistics (mid INTEGER, name TEXT, value TEXT NOT NULL, "
        "PRIMARY KEY (mid, name))");
    state.database.run(
        "CREATE TABLE IF NOT EXISTS backups (game INTEGER, slot INTEGER, data TEXT NOT NULL, PRIMARY KEY (game, "
        "slot))");
    state.database.run("CREATE TABLE IF NOT EXISTS reports (number INTEGER PRIMARY KEY, time INTEGER NOT NULL)");

    const auto database = std::ref(state.database);
    for (const char* upload : {"PlayerDataAndPlayer", "PlayerData", "PlayerDataAndPlayerItem"}) {
        router.form(fmt::format("/quenvale/var181/{}_Write.php", upload), "statistics",
                    std::bind_front(keepStatistics, database));
    }
    router.form("/app_game/quenvale/var160/CloudSave.php", "cloud", std::bind_front(saveBackup, database));
    router.form("/app_game/quenvale/var160/CloudLoad.php", "cloud", std::bind_front(loadBackup, database));
    // Bound to the whole state, since a report needs the folder as well as the database.
    router.form("/app_game/quenvale/var160/sendMail.php", "mail", std::bind_front(keepReport, std::ref(state)));
}

}  // namespace standins
