#pragma once

#include <glm/vec2.hpp>

#include "platform/render/picture.h"

namespace platform {

/// The virtual display that cmake/tests.cmake starts, which keeps its picture in the working folder.
inline constexpr glm::ivec2 kDisplay{800, 1200};

/// A part of what the display shows now.
[[nodiscard]] Picture grab(glm::ivec2 corner, glm::ivec2 size);

}  // namespace platform
