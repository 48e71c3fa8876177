#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <span>
#include <string_view>

#include "bake/glib.h"
#include "bake/picture.h"
#include "bake/source.h"

namespace bake {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;

/// An SVG file of sprites, loaded once and drawn a sprite at a time.
class Sheet {
public:
    /// `file` lies in the folder that its sprites are named after; `palette` is the style sheet's text.
    Sheet(std::string_view text, const std::filesystem::path& file, std::string_view palette);

    [[nodiscard]] std::span<const Sprite> sprites() const { return source_.sprites; }

    /// Draws `sprite` with its top left corner at the origin of `canvas`.
    void draw(const Sprite& sprite, cairo_t* canvas) const;

    /// The pixels of `sprite` at its own scale.
    [[nodiscard]] Picture render(const Sprite& sprite) const;

private:
    Source source_;
    Owned<RsvgHandle, g_object_unref> handle_;
};

}  // namespace bake
