#include "app/local_services.h"

#include "platform/host/settings.h"

namespace app {

using platform::Settings;

LocalServices::LocalServices(const std::filesystem::path& dataFolder) {
    for (const char* host : {"servers.game", "servers.time", "servers.cloud", "servers.backend"}) {
        if (!Settings::text(host).empty()) continue;
        if (!server_) server_.emplace(dataFolder / "server");
        Settings::set(host, server_->baseUrl());
    }
    platform::Backend::inst = &backend_.emplace(http_, Settings::text("servers.backend"), Settings::text("backend.title_id"));
}

}  // namespace app
