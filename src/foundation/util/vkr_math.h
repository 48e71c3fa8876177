#pragma once

#include <cmath>
#include <glm/vec2.hpp>

/// Differences, angles, distances and curves.
struct VKRMath {
    /// The absolute difference.
    [[nodiscard]] static double AdsSa(double a, double b) { return std::abs(a - b); }
    [[nodiscard]] static float AdsSa(float a, float b) { return std::abs(a - b); }
    [[nodiscard]] static double adsSa(double a, double b) { return AdsSa(a, b); }

    /// The direction from the first point to the second, in radians.
    [[nodiscard]] static float getAim(glm::vec2 from, glm::vec2 to) { return std::atan2(to.y - from.y, to.x - from.x); }
    [[nodiscard]] static float getAim(float x, float y, glm::vec2 to) { return getAim({x, y}, to); }
    [[nodiscard]] static float getAim(float x1, float y1, float x2, float y2) { return getAim({x1, y1}, {x2, y2}); }

    /// The squared distance.
    [[nodiscard]] static float getLen2(glm::vec2 a, glm::vec2 b) {
        const glm::vec2 d = b - a;
        return d.x * d.x + d.y * d.y;
    }

    /// The squared distance within an ellipse that is stretched along y.
    [[nodiscard]] static float getLen2_daen(glm::vec2 a, glm::vec2 b) {
        const glm::vec2 d = b - a;
        return 1.5f * d.x * d.x + d.y * d.y;
    }

    /// The point at `t`, which is not clamped, of the curve from `p1` to `p2` with one to four control points.
    [[nodiscard]] static float GetBezier(float p1, float c1, float p2, float t);
    [[nodiscard]] static glm::vec2 GetBezier(glm::vec2 p1, glm::vec2 c1, glm::vec2 p2, float t);
    [[nodiscard]] static glm::vec2 GetBezier(glm::vec2 p1, glm::vec2 c1, glm::vec2 c2, glm::vec2 p2, float t);
    [[nodiscard]] static glm::vec2 GetBezier(glm::vec2 p1, glm::vec2 c1, glm::vec2 c2, glm::vec2 c3, glm::vec2 p2,
                                             float t);
    [[nodiscard]] static glm::vec2 GetBezier(glm::vec2 p1, glm::vec2 c1, glm::vec2 c2, glm::vec2 c3, glm::vec2 c4,
                                             glm::vec2 p2, float t);
};
