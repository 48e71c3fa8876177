/*
 * Fills in colour behind transparent pixels, copies pictures into one another with repeated edges,
 * and saves them as PNG.
 */
#include "bake/picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

#include "bake/glib.h"

namespace bake {

void Picture::bleed() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Works in place: a filled pixel keeps alpha 0 and so is not picked as a neighbour's
            // colour. The colour therefore spreads by one pixel, whatever the scan order.
            if (at(x, y).a == 0) at(x, y) = colourAround(x, y);
        }
    }
}

Pixel Picture::colourAround(int x, int y) const {
    Pixel strongest;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height_ - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width_ - 1); ++column) {
            if (at(column, row).a > strongest.a) strongest = at(column, row);
        }
    }
    strongest.a = 0;
    return strongest;
}

void Picture::paste(const Picture& source, int left, int top, int padding) {
    for (int y = -padding; y < source.height_ + padding; ++y) {
        for (int x = -padding; x < source.width_ + padding; ++x) {
            // With padding 2 and a width of 10, x runs from -2 to 11; -2 and -1 read column 0, 10
            // and 11 read column 9.
            at(left + x, top + y) =
                source.at(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
        }
    }
}

void Picture::savePng(const std::filesystem::path& file) const {
    // The pixbuf borrows pixels_ without copying, and expects rows of four packed bytes a pixel.
    const Owned<GdkPixbuf, g_object_unref> pixbuf(
        gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(pixels_.data()), GDK_COLORSPACE_RGB, true, 8, width_,
                                 height_, width_ * static_cast<int>(sizeof(Pixel)), nullptr, nullptr));
    GError* error = nullptr;
    gdk_pixbuf_save(pixbuf.get(), file.c_str(), "png", &error, "compression", "3", nullptr);
    throwIfSet(error, file);
}

}  // namespace bake
