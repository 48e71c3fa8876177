#pragma once

#include <iterator>
#include <random>
#include <stdexcept>

#include "platform/random.h"

/// Random signs, factors and picks.
struct VKRRandom {
    /// +1 with the given chance, otherwise -1.
    [[nodiscard]] static int plusMinus(float chanceOfPlus = 0.5f);

    /// A factor that lies between `least` and `least + spread` away from 1, up or down.
    [[nodiscard]] static float plusMinus_range_base1(float least, float spread);

    /// One of at least one element.
    [[nodiscard]] static auto GetAryRand(const auto& elements) {
        if (std::empty(elements)) throw std::out_of_range("there is nothing to pick from");
        return elements[platform::Random::range(0, static_cast<int>(std::size(elements)))];
    }

    // These two draw from `cRandom`, and so leave the engine's sequence as it is.

    /// From `from` up to `from + spread`.
    [[nodiscard]] static float ThreadRandom(float from, float spread);
    /// From 0 up to 1.
    [[nodiscard]] static float ThreadVaule();

private:
    static std::minstd_rand& cRandom();
};
