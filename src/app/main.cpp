/*
 * Runs the game and turns its outcome into an exit status, with a std::exception reported as one
 * line on stderr.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "app/application.h"
#include "platform/host/command_line.h"
#include "platform/host/device.h"
#include "platform/host/window.h"
#include "platform/render/sprite.h"
#include "scene/scene.h"

int main(int argc, char** argv) {
    app::Options options;
    // A status here ends the process before any art or settings are read.
    if (const auto status = platform::parseCommandLine(argc, argv, "Quenvale, an idle climb", options.commandLine())) {
        return *status;
    }

    try {
        scene::readTitleArt();
        platform::Device::locale = platform::Window::systemLocale();
        app::prepare(options);

        platform::Window window("Quenvale");
        window.setIcon(platform::sprite("title/window_icon"));

        // Declared after the window and so destroyed before it, even when run() throws: the game
        // quits while its window still exists.
        app::Application application;
        window.run(application.launch());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quenvale: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
