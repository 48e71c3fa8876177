#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace standins {

/// The three game servers and the hosted backend in one, on a free loopback port for as long as the object lives.
class LocalServer {
public:
    /// Keeps its state in `folder`, and takes the request keys and the title id from the settings.
    /// Throws `platform::StartupError` when the folder or a port cannot be had.
    explicit LocalServer(const std::filesystem::path& folder);
    ~LocalServer();

    /// Starts a server and points every empty [servers] setting at it; none when all four name a host.
    [[nodiscard]] static std::unique_ptr<LocalServer> startIfNeeded(const std::filesystem::path& folder);

    /// Such as "http://127.0.0.1:40123", without a trailing slash.
    [[nodiscard]] const std::string& baseUrl() const { return baseUrl_; }

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    std::string baseUrl_;
};

}  // namespace standins
