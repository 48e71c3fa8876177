/*
 * Times the gaps between cloud chests. UPD adds up frame time while no chest is out; once that
 * exceeds timeMax it counts the chest, draws the next interval and starts the chest.
 */
#include "ads/offers/blue_box_time_mana.h"

#include <array>

#include "ads/offers/kumo_takarabako.h"
#include "platform/random.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace {

using platform::Random;

/// Shortens the early chests of a run, by how many have come before.
constexpr std::array kEarlyFactors{1.0f, 0.72f, 0.8f, 0.76f, 0.86f, 0.92f};
constexpr float kLaterLaunchFactor = 0.4f;

// Best floors of all runs from which the chests come a little later.
constexpr int kHighFloor = 180;
constexpr int kHigherFloor = 300;

}  // namespace

void BlueBoxTimeMana::SetSettingTime(float power) {
    const auto n = static_cast<float>(localDougaTimes);
    float t;
    if (localDougaTimes == 0) {
        // The first interval is drawn from 420 to 510 seconds, or 168 to 204 with the launch
        // factor.
        t = Random::range(7.0f, 8.5f) * 60;
        if (DataVIro81Wrapper::kidouTimes() >= 2) t *= kLaterLaunchFactor;
    } else {
        t = Random::range((3.8f + 0.6f * n) * 60, (4.6f + 0.7f * n) * 60);
        const int best = DataVIro81Wrapper::bestFloorSum();
        if (best > kHighFloor) t += Random::range(0.0f, 0.3f) * 60;
        if (best > kHigherFloor) t += Random::range(0.0f, 0.6f) * 60;
        // After one chest the draw of 264 to 318 seconds times 0.72 gives about 190 to 229. From
        // the sixth chest on no factor applies.
        if (localDougaTimes < static_cast<int>(kEarlyFactors.size())) t *= kEarlyFactors[localDougaTimes];
    }
    // A power of 0 makes the interval 0, so the next counted frame brings a chest.
    timeMax = (t * 1.1f + 15 + Random::range(0.0f, 1.0f) * 10) * power;
}

void BlueBoxTimeMana::UPD(float TimedeltaTime) {
    if (_KumoTakarabako->on) return;
    time += TimedeltaTime;
    if (timeMax < time) {
        time = 0;
        ++localDougaTimes;
        SetSettingTime(1);
        _KumoTakarabako->StartBlueBox();
    }
}

void BlueBoxTimeMana::MainGameTap(platform::Vec2 pos) const {
    if (_KumoTakarabako->on) _KumoTakarabako->Tap(pos);
}
