#pragma once

#include <vector>

#include "platform/math.h"

namespace platform {

class Graphic;

/// A graphic with what the nodes above it make of it.
struct ShownGraphic {
    const Graphic* graphic = nullptr;
    Affine toScreen;
    Rect clip;        ///< In screen pixels.
    float alpha = 1;  ///< Its own times that of its groups.
};

/// Every enabled, visible graphic of every canvas, back to front, but for those in a group that has faded out.
[[nodiscard]] std::vector<ShownGraphic> shownGraphics();

/// From screen pixels, with y up, to those of a target of `size`, with y down.
[[nodiscard]] Affine screenToPixels(Vec2 size);

}  // namespace platform
