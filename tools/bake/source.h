#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// One nested `<svg data-sprite>` of a sheet. Lengths are world units.
struct Sprite {
    std::string name;      ///< With its folder, as the game asks for it.
    std::string id;        ///< Of its element in `Source::svg`.
    std::string location;  ///< "file:line", for errors.
    double width = 0, height = 0;
    double pivotX = 0, pivotY = 0;   ///< From the top left corner.
    std::array<double, 4> border{};  ///< Left, top, right, bottom; all zero unless it is a nine-slice.
    double scale = 2;                ///< Baked pixels to a unit.
};

/// A checked sheet, rewritten so that every sprite can be drawn by its id, at the origin and one pixel to a unit.
struct Source {
    std::string svg;
    std::vector<Sprite> sprites;
};

/// Throws "file:line: reason" for broken XML, a bad sprite attribute, a repeated id, a reference to no id, or a class
/// that neither `palette` nor the sheet defines: an SVG renderer would pass over most of these in silence.
[[nodiscard]] Source parseSource(std::string_view text, const std::filesystem::path& file, std::string_view palette);

}  // namespace bake
