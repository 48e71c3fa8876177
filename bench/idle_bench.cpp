// Memory over eight idle hours on the playtest's clock, after a few minutes of play: it must stay flat.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "in_own_process.h"
#include "playtest/playtest.h"

namespace {

constexpr int kHours = 8;

/// The resident memory of this process, in MB.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

struct Memory {
    std::array<double, kHours + 1> byHour{};  ///< At the start of the idle time, and after each hour of it.
};

Memory idleInEmptyFolder() {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("quenvale-idle-bench-{}", getpid());
    Memory memory;
    {
        playtest::Playtest game({.options = {.dataFolder = folder.string()}, .now = 1.8e9});
        game.launch();
        game.wait(2.3);
        for (int tap = 0; tap < 4 * 60; ++tap) {
            game.tap({270, 500});
            game.wait(0.5);
        }
        static_cast<void>(game.takeFrameTimes());
        memory.byHour[0] = residentMegabytes();
        for (int hour = 1; hour <= kHours; ++hour) {
            // In steps, since the playtest keeps the time of every frame until it is asked for them.
            for (int minute = 0; minute < 60; ++minute) {
                game.wait(60);
                static_cast<void>(game.takeFrameTimes());
            }
            memory.byHour[hour] = residentMegabytes();
        }
    }
    std::filesystem::remove_all(folder);
    return memory;
}

void EightIdleHours(benchmark::State& state) {
    for (auto _ : state) {
        const auto run = inOwnProcess(idleInEmptyFolder);
        if (!run.result) return state.SkipWithError("the game failed");

        for (int hour = 0; hour <= kHours; ++hour) {
            state.counters[fmt::format("h{}_MB", hour)] = run.result->byHour[hour];
        }
    }
}

BENCHMARK(EightIdleHours)->Name("Memory/EightIdleHours")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
