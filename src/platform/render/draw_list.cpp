#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

/// Linear filtering skips texels, and edges sparkle, when more than about this many fall on a pixel.
constexpr float kMostTexelsPerPixel = 2.5f;
/// Any smaller, and the neighbours on a page bleed into each other.
constexpr int kMostHalvings = 2;

Vec2 sizeOf(const Texture& texture) {
    return Vec2(texture.size());
}

/// A sprite's page at the size that suits how small the sprite is drawn.
struct Level {
    const Texture* texture;
    float scale = 1;

    Level(const Sprite& sprite, const Affine& toPixels, Vec2 drawnSize) : texture(sprite.page) {
        const Vec2 pixels = glm::abs(drawnSize) * toPixels.stretch();
        const Vec2 texelsPerPixel = sprite.texels.size() / pixels;
        const float density = std::min(texelsPerPixel.x, texelsPerPixel.y);
        for (int halvings = 0; halvings < kMostHalvings && density * scale > kMostTexelsPerPixel; ++halvings) {
            texture = &texture->halved();
            scale /= 2;
        }
    }

    [[nodiscard]] Rect place(Rect texels) const { return Rect::between(texels.min() * scale, texels.max() * scale); }
};

}  // namespace

void DrawList::reset(Vec2 size, Color background) {
    size_ = size;
    background_ = toPixel(background.withAlpha(1));
    clip_ = Rect::between({0, 0}, size);
    vertices_.clear();
    batches_.clear();
}

void DrawList::setClip(Rect area) {
    const Vec2 min = glm::clamp(glm::round(area.min()), Vec2(0), size_);
    clip_ = Rect::between(min, glm::clamp(glm::round(area.max()), min, size_));
}

void DrawList::addTriangle(const Affine& toPixels, const std::array<Vec2, 3>& corners, Color color) {
    const auto vertex = [&](int i) { return Vertex{toPixels.point(corners[i]), toPixel(color), {0, 0}}; };
    append(nullptr, {vertex(0), vertex(1), vertex(2)});
}

void DrawList::addRectangle(const Affine& toPixels, Rect area, Color color) {
    addQuad(toPixels, area, nullptr, {}, color);
}

void DrawList::addTexels(const Affine& toPixels, Rect area, const Texture& texture, Rect texels, Color color) {
    const Vec2 size = sizeOf(texture);
    addQuad(toPixels, area, &texture, Rect::between(texels.min() / size, texels.max() / size), color);
}

void DrawList::addSprite(const Affine& toPixels, Rect area, const Sprite& sprite, Color color) {
    const Level level(sprite, toPixels, area.size());
    addTexels(toPixels, area, *level.texture, level.place(sprite.texels), color);
}

void DrawList::addNineSlice(const Affine& toPixels, Rect area, const Sprite& sprite, Color color) {
    if (area.empty()) return;
    const auto [left, top, right, bottom] = sprite.border;
    const Vec2 room = area.size() / Vec2(left + right, top + bottom);
    const float shrink = std::min({1.0f, room.x, room.y});
    const Vec2 density = sprite.texels.size() / sprite.size;

    // The four lines each way that cut the nine parts, from the top left.
    const Vec2 first(area.x, area.max().y);
    const Vec2 last(area.max().x, area.y);
    const std::array<Vec2, 4> cuts{first, first + Vec2(left, -top) * shrink, last + Vec2(-right, bottom) * shrink,
                                   last};
    const std::array<Vec2, 4> texels{sprite.texels.min(), sprite.texels.min() + Vec2(left, top) * density,
                                     sprite.texels.max() - Vec2(right, bottom) * density, sprite.texels.max()};
    const Level level(sprite, toPixels, sprite.size * shrink);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part = Rect::between({cuts[column].x, cuts[row + 1].y}, {cuts[column + 1].x, cuts[row].y});
            const Rect source =
                Rect::between({texels[column].x, texels[row].y}, {texels[column + 1].x, texels[row + 1].y});
            addTexels(toPixels, part, *level.texture, level.place(source), color);
        }
    }
}

void DrawList::addQuad(const Affine& toPixels, Rect area, const Texture* texture, Rect uv, Color color) {
    const Pixel tint = toPixel(color);
    if (tint.a == 0 || !toPixels.bounds(area).overlaps(clip_)) return;

    const Vertex topLeft{toPixels.point({area.x, area.max().y}), tint, uv.min()};
    const Vertex topRight{toPixels.point(area.max()), tint, {uv.max().x, uv.y}};
    const Vertex bottomLeft{toPixels.point(area.min()), tint, {uv.x, uv.max().y}};
    const Vertex bottomRight{toPixels.point({area.max().x, area.y}), tint, uv.max()};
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
