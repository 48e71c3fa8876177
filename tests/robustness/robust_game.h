#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/running_game.h"

/// Whether the long form was asked for, with QUENVALE_LONG_FORM=1: ten hours of play and 200 kills in all.
[[nodiscard]] inline bool longForm() {
    const char* form = std::getenv("QUENVALE_LONG_FORM");
    return form && std::string_view(form) == "1";
}

/// The three saves that the game is broken from.
inline constexpr std::string_view kSaves[] = {"fresh", "middle", "collector"};

/// The commands that prepare a save of the journeys' steps, with their includes; "fresh" is none.
[[nodiscard]] std::string preparedSave(std::string_view name);

/// Crystals and item levels as they are on disk; nothing where a record cannot be read.
struct Holdings {
    std::optional<int> crystals;
    std::optional<std::vector<int>> itemLevels;

    [[nodiscard]] static Holdings onDisk();
    bool operator==(const Holdings&) const = default;
};
void PrintTo(const Holdings& holdings, std::ostream* out);

/// The visible labels and buttons, to say where a test got stuck.
[[nodiscard]] std::string onScreen();

/// Whether a touch can reach the play field and the bottom menu.
[[nodiscard]] bool onPlayField();

/// Goes back, and taps the buttons that close a window, until the play field shows. False when nothing leads there.
[[nodiscard]] bool leaveEveryWindow(playtest::Playtest& game);

/// Runs `play` in a process of its own, so that it can be launched on what the last one left on disk, and answers what
/// went wrong there, if anything. With `killAfter` the process is killed that long after it began, as by a power cut.
[[nodiscard]] std::string inOwnProcess(const std::function<void()>& play,
                                       std::optional<std::chrono::microseconds> killAfter = {});

/// Launches the game on `folder` at `now`, plays `commands` and then does `then`; throws at the first failure or
/// exception.
void playIn(const std::filesystem::path& folder, double now, const std::string& commands,
            const std::function<void(playtest::Playtest&)>& then = {});

/// The real game on a prepared save.
class RobustGame : public RunningGame {
protected:
    void prepare(std::string_view save) { run(preparedSave(save)); }

    void expectToLeaveEveryWindow() { EXPECT_TRUE(leaveEveryWindow(game)) << "stuck at " << onScreen(); }
};
