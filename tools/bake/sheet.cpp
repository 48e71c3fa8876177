/*
 * Loads a sheet through parseSource, hands the rewritten SVG to librsvg and draws sprites from it
 * by id. render draws one sprite on a Cairo surface of its own, then converts the pixels to
 * straight alpha for a Picture.
 */
#include "bake/sheet.h"

#include <cmath>

namespace bake {
namespace {

/// Cairo's pixels are native words with the alpha multiplied in.
Pixel straighten(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // Avoids dividing by zero; the colour of such pixels comes later, from bleed.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Half of alpha is added to round to nearest. With alpha 128, a stored 64 gives (64 * 255
        // + 64) / 128 = 128.
        return static_cast<std::uint8_t>(((argb >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

const guint8* bytes(std::string_view text) {
    return reinterpret_cast<const guint8*>(text.data());
}

}  // namespace

Sheet::Sheet(std::string_view text, const std::filesystem::path& file, std::string_view palette)
    : source_(parseSource(text, file, palette)) {
    GError* error = nullptr;
    handle_.reset(rsvg_handle_new_from_data(bytes(source_.svg), source_.svg.size(), &error));
    // Runs only if loading worked, so error is still null, as GLib demands of an error that is
    // passed in.
    if (handle_) rsvg_handle_set_stylesheet(handle_.get(), bytes(palette), palette.size(), &error);
    throwIfSet(error, file);
}

void Sheet::draw(const Sprite& sprite, cairo_t* canvas) const {
    const RsvgRectangle viewport{0, 0, sprite.width, sprite.height};
    GError* error = nullptr;
    rsvg_handle_render_layer(handle_.get(), canvas, ("#" + sprite.id).c_str(), &viewport, &error);
    throwIfSet(error, sprite.location);
}

Picture Sheet::render(const Sprite& sprite) const {
    const auto pixels = [&](double units) { return static_cast<int>(std::ceil(units * sprite.scale)); };
    Picture picture(pixels(sprite.width), pixels(sprite.height));
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width(), picture.height()));
    const Canvas canvas(cairo_create(surface.get()));
    // Stretches the sprite to fill its rounded-up picture: 10.3 units at scale 2 make 21 pixels,
    // so the canvas scales by 21 / 10.3 and not by 2.
    cairo_scale(canvas.get(), picture.width() / sprite.width, picture.height() / sprite.height);
    draw(sprite, canvas.get());

    cairo_surface_flush(surface.get());
    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    // Cairo may pad its rows, so the step is the stride and not the width.
    for (int y = 0; y < picture.height(); ++y, row += cairo_image_surface_get_stride(surface.get())) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.at(x, y) = straighten(reinterpret_cast<const std::uint32_t*>(row)[x]);
        }
    }
    picture.bleed();
    return picture;
}

}  // namespace bake
