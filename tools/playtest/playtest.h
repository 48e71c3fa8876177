#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "platform/math.h"
#include "platform/time/clock.h"

namespace playtest {

/// A command that could not be carried out, or an expectation that does not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Setup {
    app::Options options;
    std::string locale = "en_US";
    double now = 0;  ///< Unix seconds.
    std::int64_t seed = 1;
};

/// The real game with no window, on a virtual clock. Points are screenshot pixels from the top left.
class Playtest {
public:
    /// Real milliseconds that frames took to simulate.
    struct FrameTimes {
        std::size_t count = 0;  ///< Of all the frames, timed or not.
        double mean = 0;
        double p99 = 0;
    };

    explicit Playtest(const Setup& setup);

    void launch();
    void quit();
    [[nodiscard]] bool launched() const { return launched_; }
    /// Told to quit; a game that quit by itself still answers for what is on disk.
    [[nodiscard]] bool finished() const { return finished_; }
    /// Both throw Failure unless the game is running.
    [[nodiscard]] platform::World& world() const;
    [[nodiscard]] app::LocalServices& services() const;

    [[nodiscard]] platform::VirtualClock& clock() { return clock_; }
    [[nodiscard]] std::int64_t seed() const { return seed_; }
    /// Tells this playtest from the others that the process has run.
    [[nodiscard]] int serial() const { return serial_; }

    /// While the app is paused only the time passes.
    void frames(std::int64_t count);
    void wait(double seconds);
    /// Time passes without frames, as when the machine sleeps.
    void sleep(double seconds);

    void press(platform::Vec2 point);
    void move(platform::Vec2 point);
    void release();
    void tap(platform::Vec2 point);
    /// The topmost visible label or button with that text or node name.
    void tap(std::string_view word);
    void drag(platform::Vec2 from, platform::Vec2 to, double seconds);
    void back();
    void type(std::string_view text);

    /// Whether a visible label contains `text`.
    [[nodiscard]] bool shows(std::string_view text) const;

    /// Since the last call, or of the last `kFramesTimed` frames since then: a career that never asks would otherwise
    /// keep the time of every frame of its days.
    [[nodiscard]] FrameTimes takeFrameTimes();
    static constexpr std::size_t kFramesTimed = std::size_t{1} << 20;

    /// Whether the game's own quit button ends it.
    bool mayQuit = true;

private:
    void frame();

    platform::VirtualClock clock_;
    std::int64_t seed_;
    int serial_;
    app::Application application_;
    std::vector<float> frameMilliseconds_;
    std::size_t framesTimed_ = 0;
    bool launched_ = false;
    bool finished_ = false;
};

}  // namespace playtest
