#include "play/quests/quest_goal_generator.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "platform/random.h"

using platform::Random;

namespace {

constexpr int kMostOfAKind = 2;
/// Chests from this floor on are spread over the few floors above it.
constexpr int kTopChestFloor = 2000;
constexpr int kTopChestSpread = 70;

bool chance(float probability) {
    return Random::value() < probability;
}

int lowered(int number, int multiple = 10) {
    return number / multiple * multiple;
}

/// A multiple of ten; both ends are included in the draw.
int randm10(float from, float to) {
    return std::max(lowered(Random::range(static_cast<int>(from), static_cast<int>(to) + 1)), 0);
}

int randm10(int most) {
    return randm10(0, static_cast<float>(most));
}

// The floors.

/// The distance from one goal to the next: a fixed part and two random ones.
struct Step {
    int least;
    int spread;
    float from, to;

    [[nodiscard]] int draw() const {
        const int first = randm10(spread);
        return least + first + randm10(from, to);
    }
};

/// A step that is taken when a random value is below `odds` and no earlier choice's.
struct Choice {
    float odds;
    Step step;
};

struct Spacing {
    std::vector<Step> opening;
    std::vector<Choice> later;
};

/// How much the player's records widen the steps, each with some noise of its own.
struct Widening {
    int early;    ///< The spread of the opening steps; at most 20.
    int third;    ///< Added to the third step; at most 10.
    int last;     ///< Added to the last opening step.
    int late;     ///< The spread of the later steps.
    float scale;  ///< Of every step's second random part.
};

Widening drawWidening(const QuestGoalGenerator& quest) {
    const float strength =
        1 + 0.45f * static_cast<float>(quest.bestFloorEver) + 0.75f * static_cast<float>(quest.bestQuestFloor);
    const auto tenths = [strength](float noise, float divisor) {
        return static_cast<int>(10 * (Random::range(-noise, noise) + strength / divisor));
    };
    const int early = std::min(lowered(tenths(0.2f, 300)), 20);
    const int third = std::min(lowered(tenths(0.2f, 300)), 10);
    const int scale = tenths(0.25f, 500);
    // A second noise is drawn and left unused, so that every later draw keeps its place in a seeded sequence.
    static_cast<void>(Random::range(-0.25f, 0.25f));
    return {.early = early,
            .third = third,
            .last = lowered(scale),
            .late = lowered(scale) + third,
            .scale = static_cast<float>(scale < 0 ? 1 : scale)};
}

Spacing veteranSpacing(const Widening& widening) {
    const auto [early, third, last, late, t] = widening;
    return {.opening = {{100, early, 0.2f * t, 0.8f * t},
                        {20, 0, 0.25f * t, 0.8f * t},
                        {20 + third, early, 0.45f * t, 1 + 0.9f * t},
                        {30, early + 5, 0.5f * t, 1 + 0.95f * t},
                        {20 + last, late + 7, 0.6f * t, t + 6}},
            .later = {{0.2f, {50, late + 4, 0.35f * t, 0.75f * t}},
                      {0.4f, {50, late + 6, 0.35f * t, 0.8f * t}},
                      {0.5f, {30, late + 6, 0.35f * t, 0.8f * t}},
                      {0.7f, {20, late + 7, 0.35f * t, 0.8f * t}},
                      {1, {70, late, 0.3f * t, 0.6f * t}}}};
}

Spacing shortSpacing(const Widening& widening) {
    const auto [early, third, last, late, t] = widening;
    return {.opening = {{20, early, 0.25f * t, 0.8f * t},
                        {20, 0, 0.25f * t, 0.8f * t},
                        {10 + third, early, 0.45f * t, 1 + 0.9f * t},
                        {20, early + 5, 0.5f * t, 1 + 0.9f * t},
                        {30, late + 6, 0.55f * t, t + 2},
                        {40 + last, late + 7, 0.6f * t, t + 6}},
            .later = {{0.2f, {70, late + 4, 0.35f * t, 0.8f * t}},
                      {0.5f, {60, late + 6, 0.35f * t, 0.8f * t}},
                      {0.65f, {50, late + 8, 0.35f * t, 0.8f * t}},
                      {1, {80, late, 0.35f * t, 0.7f * t}}}};
}

Spacing longSpacing(const Widening& widening) {
    const auto [early, third, last, late, t] = widening;
    return {.opening = {{30, early, 0.2f * t, 0.8f * t},
                        {20, 0, 0.25f * t, 0.8f * t},
                        {10 + third, early, 0.45f * t, 1 + 0.9f * t},
                        {40, early + 5, 0.5f * t, 1 + 0.95f * t},
                        {40 + last, late + 7, 0.6f * t, t + 6}},
            .later = {{0.2f, {80, late + 4, 0.35f * t, 0.75f * t}},
                      {0.5f, {70, late + 6, 0.35f * t, 0.8f * t}},
                      {0.65f, {60, late + 7, 0.35f * t, 0.8f * t}},
                      {1, {90, late, 0.3f * t, 0.6f * t}}}};
}

const Step& choose(std::span<const Choice> choices) {
    const float value = Random::value();
    const auto chosen = std::ranges::find_if(choices, [value](const Choice& choice) { return value < choice.odds; });
    return (chosen == choices.end() ? choices.back() : *chosen).step;
}

QuestGoals drawFloors(const Spacing& spacing) {
    QuestGoals goals(QuestGoalGenerator::kGoalCount);
    int floor = 0;
    for (std::size_t index = 0; index < goals.size(); ++index) {
        floor += (index < spacing.opening.size() ? spacing.opening[index] : choose(spacing.later)).draw();
        goals[index].kuriaLine = floor;
    }
    return goals;
}

// The rewards.

int belowTheTop(int chestFloor) {
    return chestFloor < kTopChestFloor ? chestFloor : kTopChestFloor + Random::range(0, kTopChestSpread);
}

int nudgedOffFifty(int chestFloor) {
    return chestFloor % 50 == 0 && chance(0.3f) ? chestFloor + 10 : chestFloor;
}

int drawFirstChestFloor(int goalFloor) {
    return lowered(Random::range(goalFloor + 80, 2 * goalFloor + 80) + 120);
}

int drawChestFloor(int goalFloor, float luck) {
    int floor = Random::range(goalFloor, static_cast<int>(1.35f * static_cast<float>(goalFloor) + 150)) + 150;
    for (const int knee : {800, 1200, 1600}) {
        if (floor >= knee) floor = knee + (floor - knee) * 3 / 4;
    }
    floor = belowTheTop(floor);

    const bool coarse = Random::range(0.0f, luck) >= 0.75f && floor >= 200;
    return nudgedOffFifty(lowered(floor, coarse ? 50 : 10));
}

int drawFirstChestCount(const QuestGoalGenerator& quest) {
    // The shortest quests make up for their lack of time.
    if (quest.veteran) return 2;
    if (quest.length > 540) return 1;
    return chance(0.6f) || quest.length <= 480 ? 2 : 1;
}

void drawReward(QuestGoal& goal, std::size_t index, bool veteran) {
    const auto count = [&goal](float perFloor) {
        const float most = perFloor * static_cast<float>(goal.kuriaLine);
        return std::min(static_cast<int>(Random::range(0.0f, most)) + 1, kMostOfAKind);
    };
    const float luck = std::min(0.7f + 0.05f * static_cast<float>(index), 1.0f);
    const float kind = Random::range(0.0f, luck) + (veteran ? 0.05f : 0);
    if (kind < 0.48f) {
        goal.housyuCrystal = count(0.0032f);
    } else if (kind < 0.82f) {
        goal.housyuRedBoxTimes = count(0.0065f);
    } else {
        goal.housyuRedBoxTimes = count(0.005f);
        goal.housyuCrystal = count(0.0024f);
    }
    if (goal.housyuRedBoxTimes > 0) goal.housyuRedBoxFloor = drawChestFloor(goal.kuriaLine, luck);
}

/// A crystal for each goal before `firstChest`, chests there, and chance from then on.
void drawRewards(QuestGoals& goals, std::size_t firstChest, const QuestGoalGenerator& quest) {
    for (QuestGoal& goal : std::span(goals).first(firstChest)) goal.housyuCrystal = 1;
    goals[firstChest].housyuRedBoxTimes = drawFirstChestCount(quest);
    goals[firstChest].housyuRedBoxFloor = drawFirstChestFloor(goals[firstChest].kuriaLine);
    for (std::size_t index = firstChest + 1; index < goals.size(); ++index) {
        drawReward(goals[index], index, quest.veteran);
    }
}

// What a veteran quest adds.

void addChests(QuestGoals& goals) {
    for (QuestGoal& goal : goals) {
        if (goal.housyuRedBoxTimes == 0) continue;
        ++goal.housyuRedBoxTimes;
        for (const float odds : {0.35f, 0.15f}) goal.housyuRedBoxTimes += chance(odds);
    }
}

void giveChestsToTheRest(QuestGoals& goals) {
    constexpr float kMiss = 0.225f;
    for (std::size_t index = 0; index < goals.size(); ++index) {
        QuestGoal& goal = goals[index];
        if (goal.housyuRedBoxTimes > 0 || (index >= 5 && chance(kMiss)) || (index >= 12 && chance(kMiss))) continue;
        goal.housyuRedBoxTimes = chance(0.4f) ? 2 : 1;
        goal.housyuRedBoxFloor = nudgedOffFifty(lowered(belowTheTop(goal.kuriaLine + Random::range(0, 100))));
    }
}

/// One goal may hold more than three chests, and each further one with three is likelier to be cut to two.
void capChests(QuestGoals& goals) {
    constexpr int kRich = 3;
    constexpr std::array kCutOdds{0.26f, 0.22f, 0.3f};

    bool jackpotSeen = false;
    std::size_t richSeen = 0;
    for (QuestGoal& goal : goals) {
        int& chests = goal.housyuRedBoxTimes;
        if (chests > kRich && std::exchange(jackpotSeen, true)) chests = kRich;
        if (chests < kRich) continue;
        const auto cuts = std::span(kCutOdds).first(std::min(richSeen++, kCutOdds.size()));
        if (std::ranges::any_of(cuts, chance)) chests = kMostOfAKind;
    }
}

}  // namespace

QuestGoals QuestGoalGenerator::generate() const {
    const bool isShort = !veteran && length < kLongQuest;
    const auto spacing = veteran ? veteranSpacing : isShort ? shortSpacing : longSpacing;

    QuestGoals goals = drawFloors(spacing(drawWidening(*this)));
    drawRewards(goals, isShort ? 3 : 2, *this);
    if (veteran) {
        addChests(goals);
        if (earlierVeteranQuests <= 0 || chance(0.25f)) giveChestsToTheRest(goals);
        capChests(goals);
    }
    return goals;
}
