#pragma once

#include <array>
#include <cstdint>

namespace platform {

/// The engine's one random generator (xoshiro128**).
struct Random {
    using State = std::array<std::uint32_t, 4>;

    static void seed(std::uint64_t seed);
    [[nodiscard]] static State state();
    static void restore(const State& state);

    /// From 0 to 1, both included.
    [[nodiscard]] static float value();
    /// Both ends are included, and may come in either order.
    [[nodiscard]] static float range(float from, float to);
    /// `top` is excluded. An empty or reversed range gives `bottom`.
    [[nodiscard]] static int range(int bottom, int top);
};

}  // namespace platform
