#pragma once

#include <filesystem>
#include <optional>

#include "platform/net/http_client.h"
#include "platform/services/http_backend.h"
#include "standins/server/local_server.h"

namespace app {

/// The world outside the game: the real clients, and the stand-ins that answer where the settings name nobody else.
class LocalServices {
public:
    explicit LocalServices(const std::filesystem::path& dataFolder);

private:
    std::optional<standins::LocalServer> server_;
    platform::HttpClient http_;
    std::optional<platform::HttpBackend> backend_;
};

}  // namespace app
