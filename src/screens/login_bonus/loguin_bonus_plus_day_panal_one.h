#pragma once

#include <array>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "screens/login_bonus/daily_rewards.h"

namespace platform {
class CanvasGroup;
class Image;
class Label;
struct Sprite;
}  // namespace platform

/// One day of the bonus calendar.
class LoguinBonusPlusDayPanalOne : public platform::Component {
public:
    /// The places of `icoImageA` and `kazuTextA`.
    enum Slot { kCrystalsAlone, kCrystals, kChests, kSlotCount };

    // Set by the scene.
    platform::Label* dayText = nullptr;
    platform::Image* backUIImage = nullptr;
    platform::CanvasGroup* overUIImage = nullptr;  ///< The cover of a day that is done.
    std::array<platform::Image*, kSlotCount> icoImageA{};
    std::array<platform::Label*, kSlotCount> kazuTextA{};  ///< Each below its icon's node.
    const platform::Sprite* redSp = nullptr;
    const platform::Sprite* goldSp = nullptr;
    const platform::Sprite* plainSp = nullptr;
    const platform::Sprite* todaySp = nullptr;

    DailyRewards rewards;

    /// Becomes day `d` of the calendar that follows `p` whole ones, with the book at level `lv`.
    void Set(int d, int lv, int p);
    void SetDay(int day);

    /// Ends any animation.
    void rest(platform::Color back, bool covered);
    /// Lifts the day out of the calendar, after a moment.
    void highlight();

private:
    void show(Slot slot, int count) const;

    int tDay = -1;
};
