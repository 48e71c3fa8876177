/*
 * Builds the services of one run around its data folder and publishes the backend and the saved
 * games through static pointers. Members are initialised in the order of their declaration, so
 * startIfNeeded() has returned before the backend client is built.
 */
#include "app/local_services.h"

#include "foundation/text/l.h"
#include "platform/host/settings.h"

namespace app {

using platform::Settings;

namespace {

std::filesystem::path savedGamesFolder(const std::filesystem::path& dataFolder) {
    const std::string& named = Settings::text("saved_games.folder");
    return named.empty() ? dataFolder / "saved-games" : std::filesystem::absolute(named);
}

std::string localised(std::string_view key) {
    return L::g(key);
}

}  // namespace

LocalServices::LocalServices(const std::filesystem::path& dataFolder)
    : server_(standins::LocalServer::startIfNeeded(dataFolder / "server")),
      backend_(http_, Settings::text("servers.backend"), Settings::text("backend.title_id")),
      savedGames_(savedGamesFolder(dataFolder)),
      ads_(localised),
      shareSheet_(dataFolder / "shared", localised) {
    platform::Backend::inst = &backend_;
    platform::SavedGames::inst = &savedGames_;
}

LocalServices::~LocalServices() {
    // Cleared only while it still points here, so that destroying this object cannot unregister a
    // later one.
    if (platform::Backend::inst == &backend_) platform::Backend::inst = nullptr;
    if (platform::SavedGames::inst == &savedGames_) platform::SavedGames::inst = nullptr;
}

}  // namespace app
