/*
 * Takes one run of the game from its command line to its shutdown. prepare() has to come first,
 * because it fills the static Device::dataFolder from which the Application constructor opens its
 * save store. launch() builds the services before the world, and quit() takes them down in the
 * reverse order.
 */
#include "app/application.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "app/local_services.h"
#include "platform/host/assets.h"
#include "platform/host/device.h"
#include "platform/host/settings.h"
#include "platform/scene/world.h"
#include "scene/scene.h"

namespace app {
namespace {

using platform::Device;
using platform::Settings;

std::filesystem::path defaultDataFolder() {
    // An empty variable counts as unset, so the search falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "quenvale";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/quenvale";
    throw platform::StartupError("there is no home folder to save in; name a folder with --data");
}

}  // namespace

std::vector<platform::CommandLineOption> Options::commandLine() {
    return {
        {"--data", "DIR", "Where the saves are kept (default: $XDG_DATA_HOME/quenvale)", dataFolder},
        {"--settings", "FILE", "Settings to lay over those of data/settings.toml", settingsFile},
    };
}

void prepare(const Options& options) {
    // A peer that hangs up is an error to handle, not a reason to die unsaved.
    std::signal(SIGPIPE, SIG_IGN);

    // Made absolute so that a later change of working directory cannot move the saves.
    Device::dataFolder = options.dataFolder ? std::filesystem::absolute(*options.dataFolder) : defaultDataFolder();
    if (options.settingsFile) Settings::overrideFrom(*options.settingsFile);
    scene::checkData();
}

Application::Application() : store_(Device::dataFolder / "save", Settings::text("save.password")) {}

Application::~Application() {
    quit();
}

platform::World& Application::launch() {
    services_ = std::make_unique<LocalServices>(Device::dataFolder);
    world_ = std::make_unique<platform::World>();
    scene::load(*world_);
    return *world_;
}

// The world saves and is destroyed while the services still exist. A second call finds both
// pointers null and does nothing, so the destructor may follow an explicit quit().
void Application::quit() {
    if (world_) world_->quit();
    world_.reset();
    services_.reset();
}

}  // namespace app
