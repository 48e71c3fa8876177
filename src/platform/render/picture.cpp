#include "platform/render/picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t toByte(float channel) {
    // Written so that a NaN gives 0.
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255)) : 0;
}

}  // namespace

Pixel toPixel(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Picture Picture::halved() const {
    Picture half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            int r = 0, g = 0, b = 0, weights = 0;
            for (const Pixel pixel : {at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, below), at(right, below)}) {
                // Clear pixels weigh next to nothing, but not nothing: their colour must go on bleeding outwards.
                const int weight = pixel.a + 1;
                r += pixel.r * weight;
                g += pixel.g * weight;
                b += pixel.b * weight;
                weights += weight;
            }
            half.at(x, y) = {static_cast<std::uint8_t>(r / weights), static_cast<std::uint8_t>(g / weights),
                             static_cast<std::uint8_t>(b / weights), static_cast<std::uint8_t>((weights - 2) / 4)};
        }
    }
    return half;
}

std::optional<Picture> Picture::loadPng(const std::filesystem::path& file) {
    // Readers on several threads must not race to set up the decoder.
    static const bool ready = IMG_Init(IMG_INIT_PNG) != 0;
    if (!ready) return std::nullopt;
    Surface rgba(IMG_Load(file.c_str()), SDL_FreeSurface);
    // A page holds up to 16 MB, and the art is stored as RGBA already: a copy only for what is not.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = Surface(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    }
    if (!rgba) return std::nullopt;

    Picture picture(rgba->w, rgba->h);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(&picture.at(0, y),
                    static_cast<const std::byte*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    sizeof(Pixel) * picture.width);
    }
    return picture;
}

std::optional<glm::ivec2> Picture::pngSize(const std::filesystem::path& file) {
    // The signature, then the first chunk's length and name, which must be the header's; then its width and height.
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    std::array<unsigned char, 24> head{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(head.data()), head.size()) ||
        std::memcmp(head.data(), kStart.data(), kStart.size()) != 0) {
        return std::nullopt;
    }
    const auto bigEndian = [&](std::size_t at) {
        return static_cast<int>(head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]);
    };
    const glm::ivec2 size{bigEndian(16), bigEndian(20)};
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return size;
}

bool Picture::savePng(const std::filesystem::path& file) const {
    // The surface only borrows the pixels, and saving only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace platform
