/*
 * Draws a sheet's sprites in rows with their names below them, as a PNG to look at. layOut first
 * finds a place for each cell and the size of the whole image, since the surface must be created
 * at its final size; saveContactSheet then paints the background, the labels and the sprites.
 */
#include "bake/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {
namespace {

constexpr double kRowWidth = 1500;
constexpr double kGap = 8;
constexpr double kFontSize = 10;
constexpr double kLetterWidth = 0.6 * kFontSize;

struct Cell {
    const Sprite* sprite;
    std::string label;
    double x, y;
};

struct Layout {
    std::vector<Cell> cells;
    double width = kGap, height = kGap;
};

Layout layOut(const Sheet& sheet, double zoom) {
    Layout layout;
    double x = kGap;
    double y = kGap;
    for (const Sprite& sprite : sheet.sprites()) {
        std::string label = sprite.name.substr(sprite.name.find('/') + 1);
        // A cell is as wide as its art or its label, whichever is wider. At zoom 2, a sprite of 30
        // units labelled "coin" takes max(60, 4 * 6) = 60 pixels.
        const double width = std::ceil(std::max(sprite.width * zoom, static_cast<double>(label.size()) * kLetterWidth));
        if (x + width > kRowWidth) {
            x = kGap;
            // The height so far already includes the deepest cell and a gap, so the new row clears
            // all earlier ones.
            y = layout.height;
        }
        layout.cells.push_back({&sprite, std::move(label), x, y});
        x += width + kGap;
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, y + std::ceil(sprite.height * zoom) + kFontSize + kGap);
    }
    return layout;
}

}  // namespace

void saveContactSheet(const Sheet& sheet, std::uint32_t background, double zoom, const std::filesystem::path& file) {
    const auto [cells, width, height] = layOut(sheet, zoom);
    const Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height)));
    const Canvas owner(cairo_create(surface.get()));
    cairo_t* canvas = owner.get();

    const auto channel = [&](int shift) { return (background >> shift & 0xff) / 255.0; };
    cairo_set_source_rgb(canvas, channel(16), channel(8), channel(0));
    cairo_paint(canvas);
    // Green weighs most in perceived brightness, so it alone picks white or black ink: 0x204060
    // has green 64 / 255 = 0.25 and gets white.
    const double ink = channel(8) < 0.5 ? 1 : 0;
    cairo_set_source_rgba(canvas, ink, ink, ink, 0.7);
    cairo_select_font_face(canvas, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, kFontSize);

    for (const auto& [sprite, label, x, y] : cells) {
        cairo_save(canvas);
        cairo_translate(canvas, x, y);
        cairo_move_to(canvas, 0, sprite->height * zoom + kFontSize);
        cairo_show_text(canvas, label.c_str());
        // The text leaves a current point behind, and cairo_save does not cover the path, so it is
        // cleared before the sprite is drawn.
        cairo_new_path(canvas);
        cairo_scale(canvas, zoom, zoom);
        sheet.draw(*sprite, canvas);
        cairo_restore(canvas);
    }
    if (const auto status = cairo_surface_write_to_png(surface.get(), file.c_str())) {
        throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
    }
}

}  // namespace bake
