#pragma once

#include <cstdint>
#include <optional>

#include "foundation/device/app_touch.h"
#include "platform/scene/world_values.h"

/// Reads fingers and the mouse alike. Every caller gets the same answers within a frame.
class AppTouchUtil {
public:
    /// At least 1, so that a loop over the touches also visits the mouse.
    [[nodiscard]] static int TouchCount();

    /// Touch `index`, or the mouse while no finger is down. None when nothing is pressed.
    [[nodiscard]] static std::optional<AppTouch> GetTouch(int index);

private:
    static std::optional<TouchInfo> mousePhase();

    /// A press of the mouse has been reported, and its end has not.
    static inline bool IsMouseTouch = false;
    static inline std::int64_t mouseEndedInFrame_ = -1;
    static inline platform::WorldValues ofTheGame{IsMouseTouch, mouseEndedInFrame_};
};
