#pragma once

#include "platform/math.h"

/// The tints that units, numbers and lists share.
struct VKRColor {
    static constexpr platform::Color c1111{1, 1, 1, 1};
    static constexpr platform::Color c07111{0.7f, 1, 1, 1};
    static constexpr platform::Color c1045045{1, 0.45f, 0.45f, 1};
    /// A little lighter than its name says.
    static constexpr platform::Color cFF2D54FF = platform::Color::rgb(0xFF4464);
};
