#pragma once

#include "platform/math.h"

/// The phase of a touch in this frame.
enum class TouchInfo { Began, Moved, Stationary, Ended, Canceled, None = 99 };

/// One finger, or the mouse standing in as finger 0.
struct AppTouch {
    int FingerID = 0;
    TouchInfo Info = TouchInfo::None;
    /// Screen pixels from the bottom left.
    float x = 0, y = 0;

    [[nodiscard]] platform::Vec2 Vec2() const { return {x, y}; }
};
