// The game in its real window, drawn by software GL on the virtual display that bench/real_window starts. The
// targets: the first title frame within 0.5 s of launch; a whole frame within 8 ms on floor 5 and in the worst case
// alike; no CPU while minimised. (Memory over eight idle hours is in idle_bench.cpp.)

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "app/application.h"
#include "crowd.h"
#include "in_own_process.h"
#include "platform/host/device.h"
#include "platform/host/window.h"
#include "platform/input/input.h"
#include "platform/time/task.h"
#include "play/hub/main_game.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace {

using namespace std::chrono_literals;
using platform::Device;
using platform::Input;
using Ticks = std::chrono::steady_clock;

constexpr auto kPatience = 60s;

std::filesystem::path emptyFolder(std::string_view purpose) {
    const auto folder =
        std::filesystem::temp_directory_path() / fmt::format("quenvale-window-bench-{}-{}", purpose, getpid());
    std::filesystem::remove_all(folder);
    return folder;
}

// The launched game, seen from outside.

/// The share of the display that is not black: the bare display is, and so is a window before its first frame.
double shownShare() {
    constexpr std::size_t kPixels = std::size_t{800} * 1200;
    std::ifstream file("Xvfb_screen0", std::ios::binary);
    std::string picture((std::istreambuf_iterator<char>(file)), {});
    if (picture.size() < kPixels * 4) return 0;
    const char* pixels = picture.data() + picture.size() - kPixels * 4;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < kPixels; ++i) shown += (pixels[4 * i] | pixels[4 * i + 1] | pixels[4 * i + 2]) != 0;
    return static_cast<double>(shown) / kPixels;
}

/// The title fills the window, which covers more than half of the display.
bool titleShown() {
    return shownShare() > 0.45;
}

/// Seconds of CPU that the process and all its threads have used.
double cpuSeconds(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    std::getline(stat, line);
    // The fields after the name, which ends with the last ')': utime and stime are the 12th and 13th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 0; fields >> field && index < 13; ++index) {
        if (index >= 11) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class LaunchedGame {
public:
    explicit LaunchedGame(const std::filesystem::path& data) {
        const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quenvale");
        process_ = fork();
        if (process_ == 0) {
            execl(program.c_str(), program.c_str(), "--data", data.c_str(), nullptr);
            _exit(127);
        }
    }
    ~LaunchedGame() {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }
    LaunchedGame(const LaunchedGame&) = delete;
    LaunchedGame& operator=(const LaunchedGame&) = delete;

    [[nodiscard]] pid_t process() const { return process_; }

    [[nodiscard]] bool waitFor(const std::function<bool()>& condition) const {
        for (const auto end = Ticks::now() + kPatience; Ticks::now() < end;) {
            if (condition()) return true;
            if (waitpid(process_, nullptr, WNOHANG) == process_) return false;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    /// Runs xdotool on the game's window.
    static bool xdotool(std::string_view commands) {
        return std::system(fmt::format("xdotool search --sync --name '^Quenvale$' {}", commands).c_str()) == 0;
    }

private:
    pid_t process_ = 0;
};

void FirstTitleFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto folder = emptyFolder("title");
        const auto start = Ticks::now();
        bool shown = false;
        {
            const LaunchedGame game(folder);
            shown = game.waitFor(titleShown);
            state.SetIterationTime(std::chrono::duration<double>(Ticks::now() - start).count());
        }
        std::filesystem::remove_all(folder);
        if (!shown) return state.SkipWithError("the title never came");
        // Let the display go black again for the next launch.
        while (shownShare() > 0) std::this_thread::sleep_for(10ms);
    }
}

/// The share of one CPU that the game uses on its title, shown and then minimised.
void Minimised(benchmark::State& state) {
    const auto folder = emptyFolder("minimised");
    for (auto _ : state) {
        const LaunchedGame game(folder);
        if (!game.waitFor(titleShown)) return state.SkipWithError("the title never came");
        const auto use = [&] {
            const double before = cpuSeconds(game.process());
            std::this_thread::sleep_for(5s);
            return (cpuSeconds(game.process()) - before) / 5 * 100;
        };
        std::this_thread::sleep_for(1s);
        state.counters["shown_cpu_pct"] = use();
        // The display has no window manager: unmapping is what minimising looks like to the game.
        if (!LaunchedGame::xdotool("windowunmap")) return state.SkipWithError("no window to minimise");
        std::this_thread::sleep_for(1s);
        state.counters["minimised_cpu_pct"] = use();
        LaunchedGame::xdotool("windowmap");
    }
    std::filesystem::remove_all(folder);
}

// Frames measured inside the game in its window, in a process of its own.

/// Milliseconds that frames took from their events to the end of their drawing.
struct FrameCosts {
    double mean = 0, p99 = 0, worst = 0;
    std::size_t frames = 0;
    double cpuMean = 0;      ///< Milliseconds of CPU, the threads of software GL included.
    double latePercent = 0;  ///< Of frames that came later than one and a half periods after the one before.
};

double processCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

platform::Task tapAt(platform::Vec2 point) {
    Input::post(Input::MouseMove{{point.x, Device::kSize.y - point.y}});
    Input::post(Input::MouseButton{true});
    co_await platform::nextFrame();
    Input::post(Input::MouseButton{false});
}

/// Taps the title and plays for `seconds`, tapping twice a second; `crowded` fills the tower first.
platform::Task play(const platform::Window& window, bool crowded, double seconds, FrameCosts& costs) {
    co_await platform::seconds(2.3, platform::TimeBase::Real);
    if (crowded) {
        crowd::openTower();
    } else {
        DataVIro81Wrapper::setBestFloor(5);
    }
    // On a busy machine the title may still be loading.
    while (!MainGame::inst->gameStartOn) {
        platform::run(tapAt({270, 500}));
        co_await platform::seconds(0.5, platform::TimeBase::Real);
    }
    co_await platform::seconds(2, platform::TimeBase::Real);
    if (crowded) {
        for (int second = 0; second < 10; ++second) {
            crowd::refill(crowd::deadly());
            co_await platform::seconds(1, platform::TimeBase::Real);
        }
    }

    std::vector<double> work;
    double cpu = 0;
    std::size_t late = 0;
    double lastCpu = processCpuMilliseconds();
    auto lastFrame = Ticks::now();
    double nextTap = 0, nextRefill = 0;
    for (const auto end = Ticks::now() + std::chrono::duration<double>(seconds); Ticks::now() < end;) {
        co_await platform::nextFrame();
        const double nowCpu = processCpuMilliseconds();
        cpu += nowCpu - std::exchange(lastCpu, nowCpu);
        work.push_back(window.lastFrameWork() * 1000);
        late += Ticks::now() - std::exchange(lastFrame, Ticks::now()) > 25ms;

        const double now = platform::Clock::realTime();
        if (now >= nextTap) {
            nextTap = now + 0.5;
            platform::run(tapAt({270, 500}));
        }
        if (crowded && now >= nextRefill) {
            nextRefill = now + 1;
            crowd::refill(crowd::deadly());
        }
    }
    const auto frames = static_cast<double>(work.size());
    costs.frames = work.size();
    costs.mean = std::reduce(work.begin(), work.end()) / frames;
    costs.worst = *std::ranges::max_element(work);
    const auto p99 = work.begin() + static_cast<std::ptrdiff_t>(work.size() * 99 / 100);
    std::ranges::nth_element(work, p99);
    costs.p99 = *p99;
    costs.cpuMean = cpu / frames;
    costs.latePercent = 100.0 * static_cast<double>(late) / frames;
    Device::requestQuit();
}

FrameCosts playInWindow(bool crowded) {
    FrameCosts costs;
    const auto folder = emptyFolder("frames");
    Device::locale = "en_US";
    app::prepare({.dataFolder = folder.string()});
    {
        platform::Window window("Quenvale");
        app::Application application;
        platform::World& world = application.launch();
        platform::run(play(window, crowded, 30, costs));
        window.run(world);
    }
    std::filesystem::remove_all(folder);
    return costs;
}

/// `crowded`: the worst case of crowd.h; else a new player who has reached floor 5.
void Frame(benchmark::State& state, bool crowded) {
    for (auto _ : state) {
        const auto run = inOwnProcess([crowded] { return playInWindow(crowded); });
        if (!run.result || run.result->frames == 0) {
            return state.SkipWithError(fmt::format("the game failed with status {:#x}", run.status).c_str());
        }
        const FrameCosts& costs = *run.result;

        state.SetIterationTime(costs.mean / 1000);
        state.counters["p99_ms"] = costs.p99;
        state.counters["worst_ms"] = costs.worst;
        state.counters["frames"] = static_cast<double>(costs.frames);
        state.counters["cpu_ms"] = costs.cpuMean;
        state.counters["late_pct"] = costs.latePercent;
    }
}

BENCHMARK(FirstTitleFrame)
    ->Name("RealWindow/FirstTitleFrame")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Minimised)->Name("RealWindow/Minimised")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Floor5, false)
    ->Name("RealWindow/Frame/Floor5")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, WorstCase, true)
    ->Name("RealWindow/Frame/WorstCase")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
