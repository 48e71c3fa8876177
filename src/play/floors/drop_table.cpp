#include "play/floors/drop_table.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/util/vkr_random.h"
#include "platform/random.h"
#include "play/floors/tower.h"

using platform::Random;

namespace {

using Floors = std::vector<int>;

/// From this one on, every tenth floor may hold a drop.
constexpr int kFirstRandomFloor = 199;
/// So many random drops in a hundred floors are thinned out.
constexpr int kCrowded = 6;

int oneOf(std::initializer_list<int> choices) {
    return VKRRandom::GetAryRand(Floors(choices));
}

/// Each level that the attack item has reached is one more chance of nothing.
bool skipsEarlyDrops(int attackItemLevel) {
    constexpr std::array<std::pair<int, float>, 4> kChances{{{100, 0.28f}, {150, 0.34f}, {200, 0.38f}, {250, 0.5f}}};
    return std::ranges::any_of(kChances, [attackItemLevel](const auto& chance) {
        return attackItemLevel >= chance.first && Random::value() <= chance.second;
    });
}

/// The floors below 99 that hold a drop.
Floors earlyDrops(const DropLuck& luck) {
    if (luck.resets == 0) return {49, 69};
    if (luck.resets == 1) return {19, 39, 69};
    if (skipsEarlyDrops(luck.attackItemLevel)) return {};

    const float veteranRoll = Random::value();
    const float roll = Random::value();
    if (luck.resets >= 10 && veteranRoll < 0.5f + 0.035f * static_cast<float>(luck.resets)) {
        return {roll < 0.2f ? 79 : 69};
    }
    const std::pair<float, Floors> patterns[]{
        {0.045f, {39}}, {0.255f, {49}}, {0.29f, {39, 69}}, {0.4f, {49, 69}}, {0.47f, {49, 79}}};
    for (const auto& [below, floors] : patterns) {
        if (roll < below) return floors;
    }
    return {69};
}

/// Rises with the floor's number, ever more slowly.
float chanceOn(int number, float factor) {
    float chance = static_cast<float>(number) / 3800 + 0.12f;
    if (chance > 0.2f) chance = 0.8f * chance + 0.04f;
    if (chance > 0.25f) chance = 0.125f + 0.5f * chance;
    if (chance > 0.35f) chance = 0.175f + 0.5f * chance;
    return std::min(factor * chance, 0.42f);
}

/// A hundredth floor is generous until its drops have been collected once.
int dropsOnHundredth(int floor, int bestDropFloor) {
    const bool fiveHundredth = (floor + 1) % 500 == 0;
    if (floor > bestDropFloor) {
        if (floor == kFirstRandomFloor) return 2;
        return fiveHundredth ? 4 : 3;
    }
    if (Random::value() < 0.25f) return 2;
    return Random::value() < 0.22f && fiveHundredth ? 3 : 1;
}

/// Keeps the hundred floors below `top`, in which `hits` random drops fell, from being empty or crowded.
void balance(std::vector<int>& drops, int top, int hits) {
    if (hits == 0) {
        drops[top - oneOf({40, 30})] = 1;
        drops[top - oneOf({60, 70})] = 1;
    } else if (hits >= kCrowded) {
        for (const int below : {10, 20, 30, 40, 60, 70, 80, 90}) drops[top - below] = 0;
        for (int pair = 0; pair < kCrowded / 2; ++pair) {
            drops[top - oneOf({40, 30, 20, 10})] = 1;
            drops[top - oneOf({60, 70, 80, 90})] = 1;
        }
    }
}

}  // namespace

std::vector<int> drawDropTable(const DropLuck& luck) {
    std::vector<int> drops(kFloorCount);
    for (const int floor : earlyDrops(luck)) drops[floor] = 1;
    for (const int floor : {99, oneOf({119, 129}), 149, oneOf({159, 169, 179})}) drops[floor] = 1;
    if (!luck.ownsQuestItem) drops[169] = 1;

    int hits = 0;
    for (int floor = kFirstRandomFloor; floor < kFloorCount; floor += 10) {
        const int number = floor + 1;
        const bool hit = Random::value() < chanceOn(number, luck.chanceFactor);
        hits += hit;
        drops[floor] = hit || number % 50 == 0;
        if (number % 100 != 0) continue;

        drops[floor] = dropsOnHundredth(floor, luck.bestDropFloor);
        if (floor != kFirstRandomFloor) balance(drops, floor, std::exchange(hits, 0));
    }
    return drops;
}
