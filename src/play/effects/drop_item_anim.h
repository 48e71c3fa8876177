#pragma once

#include <optional>

#include "platform/scene/component.h"

/// Lets the chest that a boss carries hop now and then.
class DropItemAnim : public platform::Component {
private:
    enum class Mode { Bouncing, Resting };

    void onStart() override;
    void onFrame() override;

    void rest(float seconds);
    void bounce(float seconds);

    Mode mode = Mode::Bouncing;
    float time_ = 0;  ///< Seconds into the bounce; negative before it.
    float time2 = 0;  ///< Seconds of rest.
    /// Relative to the boss, so that the chest stays with it wherever it is put.
    std::optional<float> restingY_;
};
