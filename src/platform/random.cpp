/*
 * One state of four words is shared by all callers, and each draw moves it on by one step.
 * Restoring a saved state repeats the same numbers, provided that the same calls follow in the
 * same order.
 */
#include "platform/random.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

/// Spreads a seed over the whole state with SplitMix64, which never gives all zeros.
constexpr Random::State stateFor(std::uint64_t seed) {
    Random::State state{};
    for (std::uint32_t& word : state) {
        std::uint64_t z = seed += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        word = static_cast<std::uint32_t>(z ^ (z >> 31));
    }
    return state;
}

constinit Random::State words = stateFor(0);

std::uint32_t next() {
    const std::uint32_t result = std::rotl(words[1] * 5, 7) * 9;
    const std::uint32_t shifted = words[1] << 9;
    words[2] ^= words[0];
    words[3] ^= words[1];
    words[1] ^= words[2];
    words[0] ^= words[3];
    words[2] ^= shifted;
    words[3] = std::rotl(words[3], 11);
    return result;
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    words = stateFor(seed);
}

Random::State Random::state() {
    return words;
}

void Random::restore(const State& state) {
    words = state;
}

float Random::value() {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(next() >> 8) / kLargest;
}

float Random::range(float from, float to) {
    return std::clamp(from + (to - from) * value(), std::min(from, to), std::max(from, to));
}

int Random::range(int bottom, int top) {
    if (top <= bottom) return bottom;
    const auto count = static_cast<std::uint64_t>(std::int64_t{top} - bottom);
    // Scales the draw by taking the high half of a product. range(5, 8) has a count of 3, and a
    // draw of 0x80000000 gives 2^31 * 3 >> 32 = 1, so 6.
    return static_cast<int>(bottom + static_cast<std::int64_t>(next() * count >> 32));
}

}  // namespace platform
