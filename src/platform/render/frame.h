#pragma once

#include <filesystem>

#include "platform/math.h"
#include "platform/render/picture.h"

namespace platform {

class DrawList;

/// Fills `list` with the world and then the canvases, for a target of `size` pixels.
void composeFrame(DrawList& list, Vec2 size);

/// The scene as it stands now, 540 x 960. Needs no window.
[[nodiscard]] Picture captureScreen();

/// Writes `captureScreen()` as a PNG; false when the file cannot be written.
[[nodiscard]] bool screenshot(const std::filesystem::path& file);

}  // namespace platform
