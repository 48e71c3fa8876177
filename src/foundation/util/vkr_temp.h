#pragma once

#include "platform/math.h"

/// Vectors that come up everywhere.
struct VKRTemp {
    static constexpr platform::Vec3 v3_111{1, 1, 1};
    static constexpr platform::Vec2 v2_11{1, 1};
    static constexpr platform::Vec2 v2_00{0, 0};
};
