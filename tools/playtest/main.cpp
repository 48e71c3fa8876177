/*
 * Runs a playtest from the command line. main turns the options into a Setup, creates the Playtest
 * and lets serve pass lines from the script or standard input to interpret. Answers go to standard
 * output as JSON, while messages about failures go to standard error, so a program can read the
 * two apart. The status that main returns after serving is success only if serve reports a pass
 * and no exception was logged.
 */
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/host/assets.h"
#include "platform/log.h"
#include "platform/text/format.h"
#include "playtest/interpreter.h"
#include "playtest/playtest.h"

namespace {

using platform::StartupError;

/// Answers every line. A script stops at its first failure; somebody typing gets to try again.
bool serve(playtest::Playtest& test, std::istream& commands, bool stopAtFailure) {
    // finished is asked first, so that after a quit the loop ends instead of waiting for another
    // line of input.
    for (std::string line; !test.finished() && std::getline(commands, line);) {
        const std::string_view command = platform::trimmed(line);
        if (command.empty() || command.starts_with('#')) continue;

        const platform::Json answer = playtest::interpret(test, command);
        // std::endl flushes, so a program that drives this through a pipe gets the answer before
        // it sends its next line.
        std::cout << answer.dump() << std::endl;
        if (stopAtFailure && answer["ok"] != true) {
            fmt::print(stderr, "failed: {}\n", command);
            return false;
        }
    }
    // Typed commands that failed do not count here; only a script can make this return false.
    return true;
}

template <class Number>
Number numberOption(std::string_view name, const std::optional<Number>& parsed) {
    if (!parsed) throw StartupError(fmt::format("{} takes a number", name));
    return *parsed;
}

}  // namespace

int main(int argc, char** argv) {
    playtest::Setup setup{.now = platform::Clock::utc()};
    std::optional<std::string> locale, now, seed, script;
    auto options = setup.options.commandLine();
    options.push_back({"--locale", "NAME", "The device's locale (default: en_US)", locale});
    options.push_back({"--now", "UNIX", "The time at which the virtual clock starts (default: now)", now});
    options.push_back({"--seed", "N", "The seed of the game's random numbers (default: 1)", seed});
    options.push_back({"SCRIPT", "FILE", "Commands, one a line (default: standard input)", script});
    if (const auto status = platform::parseCommandLine(argc, argv, "Plays Quenvale without a window", options)) {
        return *status;
    }

    try {
        if (locale) setup.locale = *locale;
        if (now) setup.now = numberOption("--now", platform::parseDouble(*now));
        if (seed) setup.seed = numberOption("--seed", platform::parseInt64(*seed));
        std::ifstream file;
        if (script && (file.open(*script), !file)) throw StartupError("cannot read " + *script);

        playtest::Playtest test(setup);
        const bool passed = serve(test, script ? file : std::cin, script.has_value());
        // Comes before the exception count is read, so that errors logged while quitting fail the
        // run too.
        test.quit();
        return passed && platform::Log::exceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quenvale-playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
