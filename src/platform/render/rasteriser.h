#pragma once

#include "platform/render/picture.h"

namespace platform {

class DrawList;

/// Draws `list` without a window or a graphics card, by the same rules of coverage, filtering and blending.
[[nodiscard]] Picture rasterise(const DrawList& list);

}  // namespace platform
