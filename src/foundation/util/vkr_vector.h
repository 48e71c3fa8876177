#pragma once

#include <glm/vec3.hpp>

/// Sums of points in the plane, put at the depth at which coins, items and crystals fly.
struct VKRVector {
    static constexpr glm::vec3 zeroV3_z10{0, 0, 10};

    [[nodiscard]] static glm::vec3 PlusXY_Z10(glm::vec3 p, glm::vec3 q) { return atDepth(p + q); }
    [[nodiscard]] static glm::vec3 MinusXY_Z10(glm::vec3 p, glm::vec3 q) { return atDepth(p - q); }

    /// The weighted mix of two points.
    [[nodiscard]] static glm::vec3 Wariai(glm::vec3 p, float pWeight, glm::vec3 q, float qWeight) {
        return atDepth(p * pWeight + q * qWeight);
    }

private:
    static glm::vec3 atDepth(glm::vec3 point) { return {point.x, point.y, zeroV3_z10.z}; }
};
