#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

/// A colour with straight alpha, in the byte order of a PNG.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A grid of pixels, transparent at first.
class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height), pixels_(index(0, height)) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }

    /// Gives each transparent pixel the colour of its visible neighbours, so that filtering leaves no dark fringe.
    void bleed();

    /// Copies `source` to (left, top) and repeats its edges `padding` pixels outwards, so that tiles meet cleanly.
    void paste(const Picture& source, int left, int top, int padding);

    void savePng(const std::filesystem::path& file) const;

private:
    [[nodiscard]] std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    [[nodiscard]] Pixel colourAround(int x, int y) const;

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace bake
