#pragma once

#include <cstdint>
#include <filesystem>

#include "bake/sheet.h"

namespace bake {

/// Writes a PNG of every sprite of `sheet` above its name, on the colour 0xRRGGBB, at `zoom` pixels to a unit.
void saveContactSheet(const Sheet& sheet, std::uint32_t background, double zoom, const std::filesystem::path& file);

}  // namespace bake
