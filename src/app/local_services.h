#pragma once

#include <filesystem>
#include <memory>

#include "platform/net/http_client.h"
#include "platform/services/http_backend.h"
#include "standins/ad_networks/sample_ad_networks.h"
#include "standins/saved_games/folder_saved_games.h"
#include "standins/server/local_server.h"
#include "standins/share/sample_share_sheet.h"

namespace app {

/// The world outside the game: the real clients, and the stand-ins that answer where the settings name nobody else.
class LocalServices {
public:
    explicit LocalServices(const std::filesystem::path& dataFolder);
    ~LocalServices();

    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    [[nodiscard]] standins::SampleAdNetworks& ads() { return ads_; }
    [[nodiscard]] standins::SampleShareSheet& shareSheet() { return shareSheet_; }

private:
    std::unique_ptr<standins::LocalServer> server_;
    platform::HttpClient http_;
    platform::HttpBackend backend_;
    standins::FolderSavedGames savedGames_;
    standins::SampleAdNetworks ads_;
    standins::SampleShareSheet shareSheet_;
};

}  // namespace app
