/*
 * Drives the game one frame at a time on a virtual clock, so that a run depends on its setup and
 * input and not on the speed of the machine. The input methods post events and then run frames for
 * the game to act on them. Both waiting and input go through frame(), which throws Failure once
 * the world is gone. Simulation times gather there until takeFrameTimes() empties them.
 */
#include "playtest/playtest.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "platform/host/device.h"
#include "platform/input/input.h"
#include "platform/net/http_client.h"
#include "platform/random.h"
#include "platform/scene/world.h"
#include "platform/ui/inspect.h"

namespace playtest {
namespace {

using platform::Clock;
using platform::Device;
using platform::Input;
using platform::Vec2;

std::int64_t framesIn(double seconds) {
    return std::llround(seconds * Clock::kFramesPerSecond);
}

// Input counts y from the bottom, so a point at y 0 is posted at the full screen height.
Input::MouseMove moveTo(Vec2 point) {
    return {{point.x, Device::kSize.y - point.y}};
}

/// Does what must be done before the data folder is opened.
std::int64_t prepared(const Setup& setup) {
    Device::locale = setup.locale;
    // A device of its own, which starts online.
    Device::networkReachable = true;
    app::prepare(setup.options);
    return setup.seed;
}

int nextSerial() {
    static int made = 0;
    return ++made;
}

}  // namespace

// Members are built in order of declaration, so prepared() runs for seed_ before application_ is
// constructed. Keep seed_ declared above application_.
Playtest::Playtest(const Setup& setup) : clock_(setup.now), seed_(prepared(setup)), serial_(nextSerial()) {}

void Playtest::launch() {
    // The flag is set before the launch, so a launch that throws cannot be tried again.
    if (std::exchange(launched_, true)) throw Failure("the game has already been launched");
    platform::Random::seed(static_cast<std::uint64_t>(seed_));
    application_.launch();
}

void Playtest::quit() {
    application_.quit();
    finished_ = true;
}

platform::World& Playtest::world() const {
    if (!application_.world()) throw Failure("the game is not running");
    return *application_.world();
}

app::LocalServices& Playtest::services() const {
    if (!application_.services()) throw Failure("the game is not running");
    return *application_.services();
}

// A count of zero or less runs nothing and does not throw. If the game quits midway, the remaining
// frames are dropped quietly.
void Playtest::frames(std::int64_t count) {
    do {
        if (count-- > 0) frame();
    } while (count > 0 && application_.world());
}

void Playtest::frame() {
    platform::World& running = world();
    // Answers come in the same frame on every run, however busy the machine is.
    platform::HttpClient::inst->awaitRequests();
    clock_.advance(1.0 / Clock::kFramesPerSecond);
    // The clock has already advanced, but a paused frame is neither simulated nor timed.
    if (running.paused()) return;

    const auto began = std::chrono::steady_clock::now();
    running.step();
    const float took = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (frameMilliseconds_.size() < kFramesTimed) {
        frameMilliseconds_.push_back(took);
    } else {
        // Once full, the buffer is a ring: at framesTimed_ == kFramesTimed the index is 0, the
        // oldest time.
        frameMilliseconds_[framesTimed_ % kFramesTimed] = took;
    }
    ++framesTimed_;

    // This leaves finished_ false, unlike quit().
    if (Device::takeQuitRequest() && mayQuit) application_.quit();
}

void Playtest::wait(double seconds) {
    frames(framesIn(seconds));
}

void Playtest::sleep(double seconds) {
    clock_.advance(seconds);
    if (platform::World* running = application_.world()) running->wakeFromSleep();
}

void Playtest::press(Vec2 point) {
    // The pointer moves first, so that the button goes down at the new point.
    Input::post(moveTo(point));
    Input::post(Input::MouseButton{true});
    frame();
}

void Playtest::move(Vec2 point) {
    Input::post(moveTo(point));
    frame();
}

void Playtest::release() {
    Input::post(Input::MouseButton{false});
    frame();
}

void Playtest::tap(Vec2 point) {
    press(point);
    release();
}

void Playtest::tap(std::string_view word) {
    const std::vector<platform::UiItem> items = platform::inspectUi();
    // Searched from the back, since later items lie on top. The match is exact.
    const auto match = std::find_if(items.rbegin(), items.rend(),
                                    [word](const auto& item) { return item.text == word || item.name == word; });
    if (match == items.rend()) throw Failure(fmt::format("nothing on screen is called \"{}\"", word));
    tap(match->rect.center());
}

void Playtest::drag(Vec2 from, Vec2 to, double seconds) {
    press(from);
    // At least one step, so that a drag of zero seconds still reaches `to` and nothing divides by
    // zero. Three steps go to 1/3, 2/3 and 1.
    const std::int64_t steps = std::max<std::int64_t>(framesIn(seconds), 1);
    for (std::int64_t step = 1; step <= steps; ++step) {
        move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    release();
}

void Playtest::back() {
    Input::post(Input::BackKey{true});
    Input::post(Input::BackKey{false});
    frames(2);
}

void Playtest::type(std::string_view text) {
    Input::post(Input::Text{std::string(text)});
    frame();
}

bool Playtest::shows(std::string_view text) const {
    return std::ranges::any_of(platform::inspectUi(),
                               [text](const auto& item) { return item.text.find(text) != std::string::npos; });
}

Playtest::FrameTimes Playtest::takeFrameTimes() {
    std::vector<float> times = std::exchange(frameMilliseconds_, {});
    const std::size_t frames = std::exchange(framesTimed_, 0);
    if (times.empty()) return {};
    // With 200 times this is index 198, the second longest; with one it is index 0.
    const auto p99 = times.begin() + static_cast<std::ptrdiff_t>(times.size() * 99 / 100);
    std::ranges::nth_element(times, p99);
    return {frames, std::reduce(times.begin(), times.end(), 0.0) / static_cast<double>(times.size()), *p99};
}

}  // namespace playtest
