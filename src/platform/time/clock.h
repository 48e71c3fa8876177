#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

/// Which of the two clocks a wait or a tween counts on.
enum class TimeBase {
    Frame,  ///< The game's own ("scaled") time: at most 0.1 s a frame, none while paused.
    Real,   ///< "Unscaled": goes on through pause and system sleep.
};

/// Where all time comes from. Any thread may read it.
class ClockSource {
public:
    virtual ~ClockSource() = default;

    /// Seconds from some fixed moment; never goes back, and goes on through system sleep.
    [[nodiscard]] virtual double steady() const = 0;
    /// Unix seconds as they really are.
    [[nodiscard]] virtual double utc() const = 0;
    /// By how many seconds the device's clock is ahead of that.
    [[nodiscard]] virtual double skew() const { return 0; }
};

/// A clock that moves only when told to. It is the source of all time for as long as it exists.
class VirtualClock final : public ClockSource {
public:
    explicit VirtualClock(double utc);
    ~VirtualClock() override;

    void advance(double seconds) { elapsed_ += seconds; }
    void addSkew(double seconds) { skew_ += seconds; }

    [[nodiscard]] double steady() const override { return elapsed_; }
    [[nodiscard]] double utc() const override { return start_ + elapsed_; }
    [[nodiscard]] double skew() const override { return skew_; }

private:
    double start_;
    std::atomic<double> elapsed_ = 0;
    std::atomic<double> skew_ = 0;
};

/// Takes `seconds` off a countdown that is running while above 0. True once, in the step in which it runs out.
[[nodiscard]] inline bool runsOut(float& timer, float seconds) {
    if (timer <= 0) return false;
    timer -= seconds;
    return timer <= 0;
}

/// The time of the current frame and of the world outside, in seconds.
class Clock {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kLongestFrame = 0.1f;
    static constexpr float kPhysicsStep = 0.02f;

    /// The length of this frame; inside a physics step, of that step.
    [[nodiscard]] static float frameTime() { return inPhysicsStep_ ? kPhysicsStep : frameTime_; }
    /// The real time since the last frame, however long.
    [[nodiscard]] static float realFrameTime() { return realFrameTime_; }
    [[nodiscard]] static std::int64_t frameCount() { return frameCount_; }

    /// The sum of all frame times.
    [[nodiscard]] static double time() { return time_; }
    /// Since the app started, read now.
    [[nodiscard]] static double realTime();
    [[nodiscard]] static double now(TimeBase base) { return base == TimeBase::Frame ? time() : realTime(); }

    /// Unix time by the device's clock, which its owner can set as they like.
    [[nodiscard]] static double utc();
    /// Unix time as a server would tell it. Any thread may ask.
    [[nodiscard]] static double trueUtc();

private:
    friend class World;

    static void restart();
    static void beginFrame();
    /// The time since the last frame does not count as frame time.
    static void skipFrameTime();
    static void setInPhysicsStep(bool inside) { inPhysicsStep_ = inside; }

    static inline double startedAt_ = 0;
    static inline double lastFrameAt_ = 0;
    static inline double frameTimeFrom_ = 0;
    static inline double time_ = 0;
    static inline float frameTime_ = 0;
    static inline float realFrameTime_ = 0;
    static inline std::int64_t frameCount_ = 0;
    static inline bool inPhysicsStep_ = false;
};

}  // namespace platform
