#pragma once

#include <string>
#include <string_view>

#include "platform/math.h"

namespace platform {

class Texture;

/// A named picture of the baked art. Lengths are in the units of whatever shows it: the world's or the canvas's.
struct Sprite {
    /// The margins of a nine-slice, which keep their size when the rest is stretched.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Border&) const = default;
    };

    std::string name;
    Vec2 size{0, 0};
    Vec2 pivot{0, 0};  ///< From the bottom left corner.
    Border border;
    const Texture* page = nullptr;
    Rect texels;  ///< Its place on the page, with y down.

    /// What it covers when its pivot is at the origin.
    [[nodiscard]] Rect bounds() const { return {-pivot.x, -pivot.y, size.x, size.y}; }
};

/// The sprite of that name, as in "units/hero/0"; it lives as long as the program. Throws StartupError without one.
[[nodiscard]] const Sprite& sprite(std::string_view name);
[[nodiscard]] const Sprite* findSprite(std::string_view name);

}  // namespace platform
