#pragma once

namespace platform {

enum class Ease { Linear, InQuad, OutQuad, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutBack };

/// How far a tween has come at the fraction `t` of its time: exactly 0 at 0 and 1 at 1.
[[nodiscard]] float eased(Ease ease, float t);

}  // namespace platform
