#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/command_line.h"
#include "platform/storage/save_store.h"

namespace platform {
class World;
}

namespace app {

class LocalServices;

/// What the launcher and the playtest are both told on the command line.
struct Options {
    std::optional<std::string> dataFolder;
    std::optional<std::string> settingsFile;

    [[nodiscard]] std::vector<platform::CommandLineOption> commandLine();
};

/// Reads and checks the settings and the game's data, and writes nothing. Throws platform::StartupError.
void prepare(const Options& options);

/// One run of the game on the prepared data folder, which it holds for as long as it exists.
class Application {
public:
    Application();
    ~Application();

    /// Starts the services and wakes the scene. What the world set goes with it and the save records with the folder,
    /// so that a later launch in the same process starts as the first did.
    platform::World& launch();
    /// Lets the game save, and takes it down.
    void quit();

    /// None before the launch and after quitting.
    [[nodiscard]] platform::World* world() const { return world_.get(); }
    [[nodiscard]] LocalServices* services() const { return services_.get(); }

private:
    platform::SaveStore store_;
    std::unique_ptr<LocalServices> services_;
    std::unique_ptr<platform::World> world_;
};

}  // namespace app
