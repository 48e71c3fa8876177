#include "platform/render/draw_list.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

/// Linear filtering skips texels, and edges sparkle, when more than about this many fall on a pixel.
constexpr float kMostTexelsPerPixel = 2.5f;
/// Any smaller, and the neighbours on a page bleed into each other.
constexpr int kMostHalvings = 2;

Vec2 sizeOf(const Texture& texture) {
    return Vec2(texture.picture().width, texture.picture().height);
}

/// A sprite's page at the size that suits how small the sprite is drawn.
struct Level {
    const Texture* texture;
    float scale = 1;

    Level(const Sprite& sprite, const Affine& toPixels, Vec2 drawnSize) : texture(sprite.page) {
        const Vec2 pixels = glm::abs(drawnSize) * scaleOf(toPixels);
        const Vec2 texelsPerPixel = sprite.texels.size() / pixels;
        const float density = std::min(texelsPerPixel.x, texelsPerPixel.y);
        for (int halvings = 0; halvings < kMostHalvings && density * scale > kMostTexelsPerPixel; ++halvings) {
            texture = &texture->halved();
            scale /= 2;
        }
    }

    [[nodiscard]] Rect place(Rect texels) const { return {texels.min * scale, texels.max * scale}; }
};

}  // namespace

void DrawList::reset(Vec2 size, Color background) {
    size_ = size;
    background_ = toPixel({background.r, background.g, background.b, 1});
    clip_ = {{0, 0}, size};
    vertices_.clear();
    batches_.clear();
}

void DrawList::setClip(Rect area) {
    const Vec2 min = glm::clamp(glm::round(area.min), Vec2(0), size_);
    clip_ = {min, glm::clamp(glm::round(area.max), min, size_)};
}

void DrawList::addTriangle(const Affine& toPixels, const std::array<Vec2, 3>& corners, Color color) {
    const auto vertex = [&](int i) { return Vertex{toPixels.apply(corners[i]), toPixel(color), {0, 0}}; };
    append(nullptr, {vertex(0), vertex(1), vertex(2)});
}

void DrawList::addRectangle(const Affine& toPixels, Rect area, Color color) {
    addQuad(toPixels, area, nullptr, {}, color);
}

void DrawList::addTexels(const Affine& toPixels, Rect area, const Texture& texture, Rect texels, Color color) {
    const Vec2 size = sizeOf(texture);
    addQuad(toPixels, area, &texture, {texels.min / size, texels.max / size}, color);
}

void DrawList::addSprite(const Affine& toPixels, Rect area, const Sprite& sprite, Color color) {
    const Level level(sprite, toPixels, area.size());
    addTexels(toPixels, area, *level.texture, level.place(sprite.texels), color);
}

void DrawList::addNineSlice(const Affine& toPixels, Rect area, const Sprite& sprite, Color color) {
    if (area.size().x <= 0 || area.size().y <= 0) return;
    const auto [left, top, right, bottom] = sprite.border;
    const Vec2 room = area.size() / Vec2(left + right, top + bottom);
    const float shrink = std::min({1.0f, room.x, room.y});
    const Vec2 density = sprite.texels.size() / sprite.size;

    // The four lines each way that cut the nine parts, from the top left.
    const std::array<Vec2, 4> cuts{Vec2(area.min.x, area.max.y), Vec2(area.min.x, area.max.y) + Vec2(left, -top) * shrink,
                                   Vec2(area.max.x, area.min.y) + Vec2(-right, bottom) * shrink, Vec2(area.max.x, area.min.y)};
    const std::array<Vec2, 4> texels{sprite.texels.min, sprite.texels.min + Vec2(left, top) * density,
                                     sprite.texels.max - Vec2(right, bottom) * density, sprite.texels.max};
    const Level level(sprite, toPixels, sprite.size * shrink);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part{{cuts[column].x, cuts[row + 1].y}, {cuts[column + 1].x, cuts[row].y}};
            const Rect source{{texels[column].x, texels[row].y}, {texels[column + 1].x, texels[row + 1].y}};
            addTexels(toPixels, part, *level.texture, level.place(source), color);
        }
    }
}

void DrawList::addQuad(const Affine& toPixels, Rect area, const Texture* texture, Rect uv, Color color) {
    const Pixel tint = toPixel(color);
    const Rect covered = boundsOf(toPixels, area);
    if (tint.a == 0 || covered.size().x == 0 || covered.size().y == 0 || !covered.overlaps(clip_)) return;

    const Vertex topLeft{toPixels.apply({area.min.x, area.max.y}), tint, uv.min};
    const Vertex topRight{toPixels.apply(area.max), tint, {uv.max.x, uv.min.y}};
    const Vertex bottomLeft{toPixels.apply(area.min), tint, {uv.min.x, uv.max.y}};
    const Vertex bottomRight{toPixels.apply({area.max.x, area.min.y}), tint, uv.max};
    append(texture, {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight});
}

void DrawList::append(const Texture* texture, std::initializer_list<Vertex> vertices) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
        batches_.push_back({.texture = texture, .clip = clip_, .first = vertices_.size()});
    }
    vertices_.insert(vertices_.end(), vertices);
    batches_.back().count += vertices.size();
}

}  // namespace platform
