/*
 * Reads time from a replaceable source and derives the frame times from it. restart() sets the
 * zero point, and beginFrame() then measures the step since the last frame; a skipFrameTime() in
 * between moves the start of the scaled measure but not of the real one.
 */
#include "platform/time/clock.h"

#include <algorithm>
#include <ctime>

namespace platform {
namespace {

class SystemClock final : public ClockSource {
public:
    // CLOCK_BOOTTIME, unlike CLOCK_MONOTONIC, also counts the time the system is suspended.
    [[nodiscard]] double steady() const override { return read(CLOCK_BOOTTIME); }
    [[nodiscard]] double utc() const override { return read(CLOCK_REALTIME); }

private:
    static double read(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
};

constinit const SystemClock systemClock;
constinit std::atomic<const ClockSource*> source = &systemClock;

}  // namespace

VirtualClock::VirtualClock(double utc) : start_(utc) {
    source = this;
}

// Goes back to the system clock, not to a source that was set before this one.
VirtualClock::~VirtualClock() {
    source = &systemClock;
}

double Clock::realTime() {
    return source.load()->steady() - startedAt_;
}

double Clock::utc() {
    return trueUtc() + source.load()->skew();
}

double Clock::trueUtc() {
    return source.load()->utc();
}

void Clock::restart() {
    startedAt_ = source.load()->steady();
    lastFrameAt_ = frameTimeFrom_ = time_ = 0;
    frameTime_ = realFrameTime_ = 0;
    frameCount_ = 0;
}

void Clock::beginFrame() {
    const double now = realTime();
    realFrameTime_ = static_cast<float>(now - lastFrameAt_);
    // After a frame of 0.25 s the real frame time is 0.25, but this is 0.1 and time_ grows by 0.1.
    frameTime_ = std::min(static_cast<float>(now - frameTimeFrom_), kLongestFrame);
    lastFrameAt_ = frameTimeFrom_ = now;
    time_ += frameTime_;
    ++frameCount_;
}

void Clock::skipFrameTime() {
    frameTimeFrom_ = realTime();
}

}  // namespace platform
