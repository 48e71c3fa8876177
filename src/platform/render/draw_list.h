#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/render/picture.h"

namespace platform {

class Texture;
struct Sprite;

/// One frame as triangles, back to front, in pixels from the top left of the target. Each `toPixels` below takes
/// local coordinates, with y up, to those.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    /// Triangles in a row that share a texture and a clip. Without a texture they are of plain colour.
    struct Batch {
        const Texture* texture = nullptr;
        Rect clip;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Starts a frame, keeping the memory of the last.
    void reset(Vec2 size, Color background);

    /// Confines what is added from now on to the whole pixels nearest to `area`.
    void setClip(Rect area);

    void addTriangle(const Affine& toPixels, const std::array<Vec2, 3>& corners, Color color);
    void addRectangle(const Affine& toPixels, Rect area, Color color);

    /// Stretches a part of a texture over `area`.
    void addTexels(const Affine& toPixels, Rect area, const Texture& texture, Rect texels, Color color);
    void addSprite(const Affine& toPixels, Rect area, const Sprite& sprite, Color color);

    /// Stretches the middle of `sprite` and keeps its border, which shrinks only where `area` is too small for it.
    void addNineSlice(const Affine& toPixels, Rect area, const Sprite& sprite, Color color);

    /// Cuts short, or leaves out, the pictures that a later opaque one hides across their whole width, so that fewer
    /// pixels are filled to the same result. Sprites and plain rectangles that stand upright and span half the target
    /// or more are the ones that hide.
    void hideOccluded();
    /// Whether, after hideOccluded(), an opaque picture covers the whole target, so that the background never shows.
    [[nodiscard]] bool backgroundHidden() const { return backgroundHidden_; }

    [[nodiscard]] Vec2 size() const { return size_; }
    [[nodiscard]] Pixel background() const { return background_; }
    [[nodiscard]] Rect clip() const { return clip_; }
    [[nodiscard]] std::span<const Batch> batches() const { return batches_; }
    [[nodiscard]] std::span<const Vertex> verticesOf(const Batch& batch) const {
        return std::span(vertices_).subspan(batch.first, batch.count);
    }

private:
    /// The six corners that addQuad made, from `first`: the top row's two, the bottom row's two, then again.
    struct Quad {
        std::size_t first;
        Rect clip;
    };
    /// Pixels that a quad fills with opaque colour, hiding what the quads before it drew there.
    struct Cover {
        Rect area;
        std::size_t quadsBefore;
    };

    /// Whether it was added, and not left out as invisible.
    bool addQuad(const Affine& toPixels, Rect area, const Texture* texture, Rect uv, Color color);
    void append(const Texture* texture, std::initializer_list<Vertex> vertices);
    /// Whether a quad so drawn is opaque where its picture is, upright, and wide enough to be worth cutting others by.
    [[nodiscard]] bool mayHide(const Affine& toPixels, Rect area, Color color) const;
    /// Records the part of `area`, in the local units of `toPixels`, that the last quad covers opaquely.
    void addCover(const Affine& toPixels, Rect area);
    void cut(const Quad& quad, Rect cover);

    Vec2 size_{0, 0};
    Pixel background_;
    Rect clip_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Quad> quads_;
    std::vector<Cover> covers_;
    bool backgroundHidden_ = false;
};

}  // namespace platform
