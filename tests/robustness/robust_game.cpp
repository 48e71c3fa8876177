/*
 * Turns step files into command text, plays it in a game and reads back what the interface and the
 * disk show. preparedSave flattens the files into lines, and playIn interprets such lines and
 * throws at the first that fails. inOwnProcess carries an exception out of a child process as
 * text, so a body that calls playIn can report through it. leaveEveryWindow chooses its taps from
 * the same interface listing that onScreen prints.
 */
#include "robustness/robust_game.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/storage/save_store.h"
#include "platform/ui/inspect.h"
#include "play/hub/main_game.h"
#include "play/hub/main_tuch_check.h"
#include "save/records/slots.h"

namespace {

using platform::SaveStore;

/// The buttons that close a window, by name or by text. A reward to choose is left by choosing the first.
bool closes(const platform::UiItem& item) {
    // Texts are compared whole, while names need only begin with "close", as "close item" does.
    constexpr std::string_view kTexts[] = {"Close", "No", "OK"};
    return item.button && !item.disabled &&
           (item.name.starts_with("close") || item.name == "offer 0" ||
            std::ranges::find(kTexts, item.text) != std::end(kTexts));
}

void appendSteps(std::string_view name, std::string& commands) {
    const std::string file = fmt::format("{}/steps/{}.play", QUENVALE_JOURNEYS, name);
    std::ifstream steps(file);
    if (!steps) throw std::runtime_error("cannot read " + file);
    for (std::string line; std::getline(steps, line);) {
        // This test has to come before the one for '#', or includes would be dropped as comments.
        // The prefix is ten characters long, so "# include middle" yields "middle", whose lines
        // land exactly where the include stood.
        if (line.starts_with("# include ")) {
            appendSteps(std::string_view(line).substr(10), commands);
        } else if (!line.starts_with('#')) {
            commands.append(line).push_back('\n');
        }
    }
}

}  // namespace

std::string preparedSave(std::string_view name) {
    std::string commands;
    if (name != "fresh") appendSteps(name, commands);
    return commands;
}

// Reads the raw tags from the store instead of loading the record classes, which hold values in
// range and would hide what is really on disk.
Holdings Holdings::onDisk() {
    const SaveStore& store = SaveStore::current();
    Holdings holdings;
    if (const auto counters = store.readAs<std::vector<int>>("viroD81?tag=bfo25");
        counters && std::ssize(counters.value) > Bfo25Slot::kCrystals)
        holdings.crystals = counters.value[Bfo25Slot::kCrystals];
    if (auto levels = store.readAs<std::vector<int>>("viroD73?tag=itemLV"))
        holdings.itemLevels = std::move(levels.value);
    return holdings;
}

void PrintTo(const Holdings& holdings, std::ostream* out) {
    *out << "crystals " << (holdings.crystals ? std::to_string(*holdings.crystals) : "unreadable") << ", item levels ";
    if (!holdings.itemLevels) *out << "unreadable";
    // An unreadable list becomes an empty one here, so the loop prints nothing after "unreadable".
    for (const int level : holdings.itemLevels.value_or(std::vector<int>())) *out << level << ' ';
}

std::string onScreen() {
    std::string shown;
    for (const platform::UiItem& item : platform::inspectUi()) shown += fmt::format("[{}: {}] ", item.name, item.text);
    return shown;
}

bool onPlayField() {
    // The instances are tested first because the calls behind them need both to exist.
    return MainTuchCheck::inst && MainGame::inst && MainGame::inst->gameStartOn && MainTuchCheck::inst->IsGameTouch() &&
           MainTuchCheck::inst->IsMenuTouch();
}

bool leaveEveryWindow(playtest::Playtest& game) {
    // Windows fade, curtains fall and a reset runs its course; each step gives them time.
    for (int step = 0; step < 40; ++step) {
        if (onPlayField()) return true;
        const std::vector<platform::UiItem> items = platform::inspectUi();
        // Searches from the back of the list, where the frontmost items are, so a window on top is
        // closed before the one it covers.
        const auto closer = std::ranges::find_if(items.rbegin(), items.rend(), closes);
        // Even steps go back and odd steps tap a closing button, so a window that ignores one way
        // out still meets the other. With no such button an odd step goes back too.
        if (step % 2 == 1 && closer != items.rend()) {
            game.tap(closer->rect.center());
        } else {
            game.back();
        }
        game.wait(1);
    }
    // The last step acts after its own check, so its effect is looked at here.
    return onPlayField();
}

std::string inOwnProcess(const std::function<void()>& play, std::optional<std::chrono::microseconds> killAfter) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no process");
    if (child == 0) {
        close(ends[0]);
        std::string error;
        try {
            play();
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        // Without an error this writes zero bytes, which equals the empty size and counts as told.
        const bool told = write(ends[1], error.data(), error.size()) == static_cast<ssize_t>(error.size());
        // Leaves without running the exit handlers and static destructors that the child inherited
        // from the test program.
        _exit(told ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // While the parent held this end open, the read loop below would never see the end of the
    // pipe.
    close(ends[1]);
    if (killAfter) {
        std::this_thread::sleep_for(*killAfter);
        kill(child, SIGKILL);
    }
    // The pipe is drained before waitpid, since a child with a message larger than the pipe holds
    // would block in write and never end.
    std::string error;
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        error.append(buffer, static_cast<std::size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Only a SIGKILL that was asked for counts as expected. A child that finished before the kill
    // is judged by its exit status instead.
    const bool killed = killAfter && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!error.empty() || killed || (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)) return error;
    return WIFEXITED(status) ? fmt::format("the process ended with status {}", WEXITSTATUS(status))
                             : fmt::format("the process died of signal {}", WTERMSIG(status));
}

void playIn(const std::filesystem::path& folder, double now, const std::string& commands,
            const std::function<void(playtest::Playtest&)>& then) {
    playtest::Playtest game({.options = {.dataFolder = folder.string()}, .now = now});
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) {
        const std::string_view command = platform::trimmed(line);
        if (command.empty() || command.starts_with('#')) continue;
        const platform::Json answer = playtest::interpret(game, command);
        if (answer["ok"] != true) throw playtest::Failure(fmt::format("{}: {}", command, answer.dump()));
    }
    if (then) then(game);
    // Counted after `then`, so exceptions that the game caught and logged during it fail the run
    // as well.
    if (platform::Log::exceptionCount() > 0) {
        throw playtest::Failure(fmt::format("{} exceptions were caught", platform::Log::exceptionCount()));
    }
}
