/*
 * Maps the elapsed fraction of a tween to its progress, one formula per curve, with both ends
 * settled before the formulas.
 */
#include "platform/time/ease.h"

#include <cmath>
#include <numbers>

namespace platform {

float eased(Ease ease, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kOvershoot = 1.70158f;  // Ten percent beyond the end.

    // The exponential curves do not meet their ends by themselves: InExpo would give about 0.001
    // at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        // Rises to about 1.1 near t = 0.58, then falls back to 1.
        case Ease::OutBack: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    }
    return t;
}

}  // namespace platform
