#pragma once

#include <optional>

#include "platform/math.h"

namespace platform {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point of a rectangle that `align` names, as fractions from the bottom left corner.
[[nodiscard]] constexpr Vec2 fractionsOf(Align align) {
    const int index = static_cast<int>(align);
    const int column = index % 3, row = index / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// How a text is set in its box. Lengths are in canvas units.
struct TextStyle {
    float size = 28;
    /// Auto-size: a text that does not fit at `size` shrinks, as far as this.
    std::optional<float> minSize;
    Color color = kWhite;
    bool bold = false;
    Align align = Align::Center;
    bool wrap = true;
    /// What still does not fit is cut off with "…"; otherwise it runs out of the box.
    bool ellipsis = false;
    /// Added between lines, in hundredths of the font size.
    float lineSpacing = 0;
    float outline = 0;
    Color outlineColor = kBlack;
    /// False shows tags as they are written.
    bool rich = true;
};

}  // namespace platform
