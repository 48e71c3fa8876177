// Plays the real game as a new player would, in its window on the virtual display of virtual_display.h: from the
// title to a first purchase and a clean quit. QUENVALE and QUENVALE_PLAYTEST name the two programs; see
// cmake/tests.cmake.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/codec/json.h"
#include "support/temp_store.h"
#include "window/virtual_display.h"

extern char** environ;

namespace platform {
namespace {

using namespace std::chrono_literals;

/// In seconds. The machine may be busy with other builds.
constexpr double kPatience = 120;
constexpr glm::ivec2 kWindow{540, 960};

std::string program(const char* variable) {
    const char* path = std::getenv(variable);
    return path ? path : "";
}

/// The output of a shell command.
std::string output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        for (int c = 0; (c = std::fgetc(pipe)) != EOF;) text += static_cast<char>(c);
        pclose(pipe);
    }
    return text;
}

// What the window shows, told apart by a few parts of it that stand still.

/// The share of the pixels in a box that pass `test`.
double share(const Picture& picture, glm::ivec2 corner, glm::ivec2 size, const std::function<bool(Pixel)>& test) {
    int passed = 0;
    for (int y = corner.y; y < corner.y + size.y; ++y) {
        for (int x = corner.x; x < corner.x + size.x; ++x) passed += test(picture.at(x, y));
    }
    return static_cast<double>(passed) / (size.x * size.y);
}

bool dark(Pixel p) {
    return 0.3 * p.r + 0.59 * p.g + 0.11 * p.b < 80;
}

bool golden(Pixel p) {
    return p.r > 150 && p.b < 120 && p.r > p.b + 80;
}

/// The top bar, with the purse's coin at its left.
bool showsPlay(const Picture& window) {
    return share(window, {0, 70}, {540, 80}, dark) > 0.8 && share(window, {14, 76}, {24, 24}, golden) > 0.3;
}

/// The header of a list over the bottom of the field.
bool showsList(const Picture& window) {
    return showsPlay(window) && share(window, {0, 572}, {540, 36}, dark) > 0.6;
}

/// The golden "Yes" of the question whether to quit.
bool showsQuitQuestion(const Picture& window) {
    return share(window, {300, 515}, {100, 35}, golden) > 0.5;
}

/// `step` at the first call and then at every `calls`-th: what opens or closes a window waits for it to have moved.
std::function<void()> every(int calls, std::function<void()> step) {
    return [calls, step = std::move(step), call = 0]() mutable {
        if (call++ % calls == 0) step();
    };
}

/// The real game in a fresh data folder, on the virtual display.
class RealGame : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(program("QUENVALE").empty());
        ASSERT_FALSE(program("QUENVALE_PLAYTEST").empty());
        const std::string data = folder.path() / "data";
        std::array<std::string, 3> arguments{program("QUENVALE"), "--data", data};
        std::array<char*, 4> argv{arguments[0].data(), arguments[1].data(), arguments[2].data(), nullptr};
        ASSERT_EQ(posix_spawn(&game, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        ASSERT_EQ(std::system("timeout 60 xdotool search --sync --name '^Quenvale$' windowfocus >/dev/null"), 0);

        const std::string geometry = output("xdotool search --name '^Quenvale$' getwindowgeometry --shell");
        ASSERT_EQ(std::sscanf(geometry.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &corner.x, &corner.y,
                              &size.x, &size.y),
                  4)
            << geometry;
        ASSERT_EQ(size, kWindow);
    }

    void TearDown() override {
        if (!exitStatus) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
    }

    [[nodiscard]] Picture window() const { return grab(corner, size); }

    static void xdotool(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool search --name '^Quenvale$' " + commands).c_str()), 0) << commands;
    }
    static void tap(glm::ivec2 at) { xdotool(fmt::format("mousemove --window %1 {} {} click 1", at.x, at.y)); }

    /// Does `step` every so often until `done` holds, or the patience or the game has run out.
    bool keepUntil(
        const std::function<bool()>& done, const std::function<void()>& step = [] {}) {
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatience);
             std::chrono::steady_clock::now() < end;) {
            if (done()) return true;
            if (hasExited()) return false;
            step();
            std::this_thread::sleep_for(200ms);
        }
        return done();
    }

    bool hasExited() {
        int status = 0;
        if (!exitStatus && waitpid(game, &status, WNOHANG) == game) exitStatus = status;
        return exitStatus.has_value();
    }

    /// The hero's level as the save on disk holds it. The game keeps its folder locked, so a copy is read.
    [[nodiscard]] std::optional<int> savedHeroLevel() const {
        const auto copy = folder.path() / "copy";
        std::filesystem::remove_all(copy);
        std::error_code failed;
        std::filesystem::create_directories(copy, failed);
        std::filesystem::copy(folder.path() / "data" / "save", copy / "save", std::filesystem::copy_options::recursive,
                              failed);
        if (failed) return std::nullopt;

        const auto script = folder.path() / "read.play";
        std::ofstream(script) << "get viroD7?tag=heroSkillLV\n";
        const std::string answer = output(fmt::format("'{}' --data '{}' '{}' 2>/dev/null", program("QUENVALE_PLAYTEST"),
                                                      copy.string(), script.string()));
        const std::optional<Json> read = Json::parse(answer);
        if (!read || (*read)["value"].items().empty()) return std::nullopt;
        return (*read)["value"].items().front().int32();
    }

    TempFolder folder;
    pid_t game = 0;
    std::optional<int> exitStatus;
    glm::ivec2 corner{}, size{};
};

TEST_F(RealGame, TheFirstCoinsBuyALevelThatOutlivesTheGame) {
    // Taps the title until play has begun: it may still be loading.
    ASSERT_TRUE(keepUntil([&] { return showsPlay(window()); }, [&] { tap({270, 500}); }));
    EXPECT_TRUE(window().savePng("play.png"));

    for (int hero = 0; hero < 5; ++hero) tap({270, 500});
    ASSERT_TRUE(keepUntil([&] { return showsList(window()); }, every(8, [] { tap({70, 920}); })));

    // Over the open list, more heroes earn more coins until the first level up is paid for and saved.
    constexpr glm::ivec2 kHeroLevelUp{458, 660};
    int round = 0;
    ASSERT_TRUE(keepUntil([&] { return ++round % 10 == 0 && savedHeroLevel() >= 2; },
                          [&] {
                              tap({270, 350});
                              tap(kHeroLevelUp);
                          }));
    EXPECT_TRUE(window().savePng("bought.png"));

    // The back key closes the list, and then asks whether to quit.
    ASSERT_TRUE(
        keepUntil([&] { return showsQuitQuestion(window()); }, every(8, [] { xdotool("key --window %1 Escape"); })));
    EXPECT_TRUE(window().savePng("quit.png"));
    constexpr glm::ivec2 kQuit{351, 532};
    ASSERT_TRUE(keepUntil([&] { return hasExited(); }, every(8, [&] {
                              if (showsQuitQuestion(window())) tap(kQuit);
                          })));
    ASSERT_TRUE(WIFEXITED(*exitStatus));
    EXPECT_EQ(WEXITSTATUS(*exitStatus), 0);
    EXPECT_NE(std::system("xdotool search --name '^Quenvale$' >/dev/null"), 0);
    EXPECT_GE(savedHeroLevel(), 2);
}

}  // namespace
}  // namespace platform
