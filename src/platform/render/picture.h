#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/math.h"

namespace platform {

/// A colour as it is drawn: a byte a channel, with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Clamps each channel to 0..1.
[[nodiscard]] Pixel toPixel(Color color);

/// Pixels in memory, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Picture() = default;
    Picture(int columns, int rows, Pixel fill = {})
        : width(columns),
          height(rows),
          pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), fill) {}

    [[nodiscard]] Pixel& at(int x, int y) { return pixels[indexOf(x, y)]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return pixels[indexOf(x, y)]; }

    /// Half as wide and half as high, each pixel the mean of four.
    [[nodiscard]] Picture halved() const;

    /// Safe to call from several threads at once.
    [[nodiscard]] static std::optional<Picture> loadPng(const std::filesystem::path& file);
    /// The width and height that a PNG file's header gives, without reading its pixels.
    [[nodiscard]] static std::optional<glm::ivec2> pngSize(const std::filesystem::path& file);
    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

private:
    [[nodiscard]] std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

}  // namespace platform
