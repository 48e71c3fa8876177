#pragma once

#include <cstdint>
#include <filesystem>

#include "standins/server/database.h"
#include "standins/server/router.h"

namespace standins {

/// What the endpoints keep. They run one at a time, off the main thread, each in a transaction of its own.
struct ServerState {
    std::filesystem::path folder;
    Database database;
};

/// Whole unix seconds. Setting the device's clock does not move it.
[[nodiscard]] std::int64_t serverTime();

// Each group has a file of its own, and creates the tables that it needs.
void addTimeEndpoints(Router& router);
void addInfoEndpoints(Router& router);
void addPlayerIdEndpoints(Router& router, ServerState& state);
void addReportEndpoints(Router& router, ServerState& state);
void addBackendEndpoints(Router& router, ServerState& state);
void addBattleEndpoints(Router& router, ServerState& state);
void addRankingEndpoints(Router& router, ServerState& state);

}  // namespace standins
