/*
 * Draws signs and factors from the engine's generator, and other uniform numbers from a separate
 * one that is seeded once, on first use.
 */
#include "foundation/util/vkr_random.h"

using platform::Random;

int VKRRandom::plusMinus(float chanceOfPlus) {
    return Random::value() < chanceOfPlus ? 1 : -1;
}

float VKRRandom::plusMinus_range_base1(float least, float spread) {
    const auto sign = static_cast<float>(plusMinus());
    // With least 0.1 and spread 0.2, a draw of 0.5 gives 1.2 or 0.8.
    return 1 + sign * (least + Random::value() * spread);
}

float VKRRandom::ThreadRandom(float from, float spread) {
    return from + ThreadVaule() * spread;
}

float VKRRandom::ThreadVaule() {
    return std::uniform_real_distribution<float>()(cRandom());
}

std::minstd_rand& VKRRandom::cRandom() {
    static std::minstd_rand generator(std::random_device{}());
    return generator;
}
