/*
 * Samples the frame rate in real time and rewrites the label when the lowest of the last three
 * samples moves by more than 0.1.
 */
#include "foundation/debug/debug_fps.h"

#include <fmt/format.h>
#include <cmath>

#include "foundation/util/vkr_array.h"
#include "platform/text/label.h"

namespace {

constexpr double kShortestSample = 0.005;
constexpr float kSmallestChangeShown = 0.1f;

}  // namespace

void DebugFPS::onFrame() {
    ++frameCount;
    const double now = platform::Clock::realTime();
    // Shorter spans keep accumulating: frames 0.002 seconds apart give one sample of 3 / 0.006 =
    // 500.
    if (now - prevTime < kShortestSample) return;

    samples_[nextSample_] = static_cast<float>(frameCount / (now - prevTime));
    nextSample_ = (nextSample_ + 1) % samples_.size();
    frameCount = 0;
    prevTime = now;

    const float worst = VKRArray::MinArray(samples_);
    if (std::abs(worst - fps1) <= kSmallestChangeShown) return;
    fps1 = worst;
    text->setText(fmt::format("FPS : {:.1f}\n兵士の数 : {}", fps1, heisiTimes));
}
