// Frames of the real scene. The budgets: 0.1 ms in a first run; in the worst case 0.5 ms on average, 2 ms at the 99th
// percentile and 200 MB.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "crowd.h"
#include "in_own_process.h"
#include "platform/render/frame.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "play/units/my_manager.h"
#include "playtest/playtest.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace {

using playtest::Playtest;
using Scenario = Playtest::FrameTimes (*)(Playtest&);

/// What a measured run took, and what stood in the tower at its end.
struct Outcome {
    Playtest::FrameTimes times;
    int units = 0;
    int enemies = 0;
    int openFloors = 0;
    bool drawn = false;
};

/// Where the last view of a run goes: into the folder that QUENVALE_BENCH_SHOTS names, or away with the run's data.
std::filesystem::path shotFile(const std::filesystem::path& dataFolder) {
    const char* shots = std::getenv("QUENVALE_BENCH_SHOTS");
    return (shots ? std::filesystem::path(shots) : dataFolder) / fmt::format("frame-{}.png", getpid());
}

constexpr int kSecondsMeasured = 60;

void leaveTitle(Playtest& game) {
    game.wait(2.3);
    game.tap({270, 500});
    game.wait(2);
}

/// A new player who taps the ground floor twice a second.
Playtest::FrameTimes firstRun(Playtest& game) {
    leaveTitle(game);
    static_cast<void>(game.takeFrameTimes());
    for (int tap = 0; tap < 2 * kSecondsMeasured; ++tap) {
        game.tap({270, 500});
        game.wait(0.5);
    }
    return game.takeFrameTimes();
}

/// The crowd of crowd.h, with `attack`.
Playtest::FrameTimes crowdedTower(Playtest& game, const BigDoubleVKR& attack) {
    crowd::openTower();
    leaveTitle(game);
    const auto playSeconds = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            crowd::refill(attack);
            game.wait(1);
        }
        return game.takeFrameTimes();
    };
    playSeconds(10);
    return playSeconds(kSecondsMeasured);
}

Playtest::FrameTimes worstCase(Playtest& game) {
    return crowdedTower(game, crowd::deadly());
}

/// The heroes barely scratch the enemies, so that every slot of every floor holds one: about 11,000.
Playtest::FrameTimes everyEnemyStands(Playtest& game) {
    return crowdedTower(game, BigDoubleVKR(1e-30));
}

/// A late run's climb: the crowd, summoned over the open tower, walks up once every floor is sealed, and leaves at the
/// top. No enemy stands below it, and a sealed floor can take no new hero, so that the crowd thins a little at the top.
Playtest::FrameTimes tallClimb(Playtest& game) {
    crowd::openTower();
    leaveTitle(game);
    crowd::refill(crowd::deadly());
    MainGame::inst->enemyFloorMana->activeFloorMinOn(crowd::kFloors);
    game.wait(10);
    static_cast<void>(game.takeFrameTimes());
    game.wait(kSecondsMeasured);
    return game.takeFrameTimes();
}

Outcome playInEmptyFolder(Scenario scenario) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("quenvale-bench-{}", getpid());
    Playtest game({.options = {.dataFolder = folder.string()}, .now = 1.8e9});
    game.launch();
    Outcome outcome{.times = scenario(game)};
    // Drawing the view once brings the pictures into memory, so that the peak is that of a game on screen.
    outcome.drawn = platform::screenshot(shotFile(folder));
    outcome.units = MainGame::inst->myMana->unitsAlive();
    outcome.enemies = MainGame::inst->enemyFloorMana->enemiesPresent();
    outcome.openFloors = DataVIro81Wrapper::bestFloor();
    std::filesystem::remove_all(folder);
    return outcome;
}

void Frame(benchmark::State& state, Scenario scenario) {
    for (auto _ : state) {
        const auto run = inOwnProcess([scenario] { return playInEmptyFolder(scenario); });
        if (!run.result || !run.result->drawn) return state.SkipWithError("the game failed");
        const Outcome& outcome = *run.result;

        state.SetIterationTime(outcome.times.mean / 1000);
        state.counters["p99_ms"] = outcome.times.p99;
        state.counters["frames"] = static_cast<double>(outcome.times.count);
        state.counters["units"] = outcome.units;
        state.counters["enemies"] = outcome.enemies;
        state.counters["floors"] = outcome.openFloors;
        state.counters["peak_MB"] = static_cast<double>(run.usage.ru_maxrss) / 1024;
    }
}

BENCHMARK_CAPTURE(Frame, FirstRun, firstRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, WorstCase, worstCase)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, TallClimb, tallClimb)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, EveryEnemyStands, everyEnemyStands)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
