#pragma once

#include <cstddef>

/// The spring with which a new floor rises to its full height.
class FloorReveal {
public:
    /// True when that completes the floor; the next call begins another. `hurried` runs faster and skips the rise.
    bool advance(float seconds, bool hurried);
    /// The floor's height as a share of the full one.
    [[nodiscard]] float scale() const { return scale_; }

private:
    std::size_t floorAnimeMode = 0;  ///< The leg of the spring.
    float floorAnimeTime = 0;        ///< The share of that leg which is done.
    float scale_ = 0;
};
