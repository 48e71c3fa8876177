/*
 * Evaluates Bézier curves: the overloads pack their points, from start to end, into an array for
 * one shared template, whose array size sets the curve's degree.
 */
#include "foundation/util/vkr_math.h"

#include <array>

using glm::vec2;

namespace {

/// De Casteljau's construction: blends neighbouring points until one is left.
template <typename Point, std::size_t Count>
Point bezier(std::array<Point, Count> points, float t) {
    // Working in place holds because points[i + 1] is read before its own turn to be overwritten.
    // At t = 0.5, the points 0, 10, 20 become 5, 15 and then 10.
    for (std::size_t left = Count - 1; left > 0; --left) {
        for (std::size_t i = 0; i < left; ++i) points[i] = points[i] * (1 - t) + points[i + 1] * t;
    }
    return points.front();
}

}  // namespace

float VKRMath::GetBezier(float p1, float c1, float p2, float t) {
    return bezier(std::array{p1, c1, p2}, t);
}

vec2 VKRMath::GetBezier(vec2 p1, vec2 c1, vec2 p2, float t) {
    return bezier(std::array{p1, c1, p2}, t);
}

vec2 VKRMath::GetBezier(vec2 p1, vec2 c1, vec2 c2, vec2 p2, float t) {
    return bezier(std::array{p1, c1, c2, p2}, t);
}

vec2 VKRMath::GetBezier(vec2 p1, vec2 c1, vec2 c2, vec2 c3, vec2 p2, float t) {
    return bezier(std::array{p1, c1, c2, c3, p2}, t);
}

vec2 VKRMath::GetBezier(vec2 p1, vec2 c1, vec2 c2, vec2 c3, vec2 c4, vec2 p2, float t) {
    return bezier(std::array{p1, c1, c2, c3, c4, p2}, t);
}
