#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/world_values.h"

namespace platform {
class Label;
}

/// Shows the worst frame rate of the last three samples.
class DebugFPS : public platform::Component {
public:
    /// The count of soldiers shown below the rate.
    static inline int heisiTimes = 0;
    static inline platform::WorldValues ofTheGame{heisiTimes};

    // Set by the scene.
    platform::Label* text = nullptr;

private:
    void onFrame() override;

    int frameCount = 0;   ///< Since the last sample.
    double prevTime = 0;  ///< The real time of the last sample.
    float fps1 = 0;       ///< The rate on display.
    std::array<float, 3> samples_{};
    std::size_t nextSample_ = 0;
};
