#include "app/local_services.h"

#include "platform/host/settings.h"

namespace app {

using platform::Settings;

LocalServices::LocalServices(const std::filesystem::path& dataFolder)
    : server_(standins::LocalServer::startIfNeeded(dataFolder / "server")),
      backend_(http_, Settings::text("servers.backend"), Settings::text("backend.title_id")) {
    platform::Backend::inst = &backend_;
}

}  // namespace app
