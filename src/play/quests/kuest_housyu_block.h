#pragma once

#include <array>

#include "platform/scene/component.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
struct QuestGoal;

/// A row of the quest window: one goal and its reward.
class KuestHousyuBlock : public platform::Component {
public:
    /// The first two stand side by side when a goal pays both.
    enum Icon { kSmallCrystal, kSmallChest, kCrystal, kChest, kIconCount };

    // Set by the scene.
    platform::Label* Kai = nullptr;
    platform::Label* housyu = nullptr;
    platform::Image* mainImage = nullptr;
    std::array<platform::Node*, kIconCount> ico{};

    void show(const QuestGoal& goal);
    void clear();
};
