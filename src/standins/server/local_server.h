#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace standins {

/// The three game servers and the hosted backend in one, on a free loopback port for as long as the object lives.
class LocalServer {
public:
    /// Keeps its state in `folder`, and takes the request keys and the title id from the settings.
    /// Throws `platform::StartupError` when the folder or a port cannot be had.
    explicit LocalServer(const std::filesystem::path& folder);
    /// Empties again the settings that it was given, so that the next game starts a server of its own.
    ~LocalServer();

    /// Starts a server and points every empty [servers] setting at it; none when all four name a host.
    [[nodiscard]] static std::unique_ptr<LocalServer> startIfNeeded(const std::filesystem::path& folder);

    /// Such as "http://127.0.0.1:40123", without a trailing slash.
    [[nodiscard]] const std::string& baseUrl() const { return baseUrl_; }

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    std::string baseUrl_;
    std::vector<std::string> roles_;  ///< The settings that name it.
};

}  // namespace standins
