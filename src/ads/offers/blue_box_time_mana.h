#pragma once

#include "platform/math.h"

class KumoTakarabako;

/// Decides when the next cloud chest comes: it counts play time while no chest is out, over an interval that grows
/// with the chests of this run.
class BlueBoxTimeMana {
public:
    KumoTakarabako* _KumoTakarabako = nullptr;

    /// Draws the next interval, scaled by `power`, from what has been counted so far.
    void SetSettingTime(float power);
    /// Each play frame, with its frame time.
    void UPD(float TimedeltaTime);
    /// A press on the play field, at its world point.
    void MainGameTap(platform::Vec2 pos) const;

    [[nodiscard]] float TimeMax() const { return timeMax; }

private:
    float time = 0;
    float timeMax = 0;
    int localDougaTimes = 0;
};
