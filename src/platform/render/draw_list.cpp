#include "platform/render/draw_list.h"

#include <algorithm>
#include <ranges>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

/// Linear filtering skips texels, and edges sparkle, when more than about this many fall on a pixel.
constexpr float kMostTexelsPerPixel = 2.5f;
/// Any smaller, and the neighbours on a page bleed into each other.
constexpr int kMostHalvings = 2;
/// Linear filtering mixes in the texels next to those at a pixel's centre, and these many keep clear of them.
constexpr float kFilterReach = 2;

/// Scaled and moved, but neither turned nor sheared: its rectangles stay upright.
bool isUpright(const Affine& toPixels) {
    return toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
}

/// Where `texels` lie on `texture`, in fractions of its size.
Rect uvOf(const Texture& texture, Rect texels) {
    const Vec2 size(texture.size());
    return Rect::between(texels.min() / size, texels.max() / size);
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
    quads_.clear();
    covers_.clear();
    backgroundHidden_ = false;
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
    if (addQuad(toPixels, area, nullptr, {}, color) && mayHide(toPixels, area, color)) addCover(toPixels, area);
}

void DrawList::addTexels(const Affine& toPixels, Rect area, const Texture& texture, Rect texels, Color color) {
    addQuad(toPixels, area, &texture, uvOf(texture, texels), color);
}

void DrawList::addSprite(const Affine& toPixels, Rect area, const Sprite& sprite, Color color) {
    const Level level(sprite, toPixels, area.size());
    if (!addQuad(toPixels, area, level.texture, uvOf(*level.texture, level.place(sprite.texels)), color)) return;
    // A page that is not read yet hides nothing this frame: reading it here would keep a first frame from reading its
    // pages side by side.
    const auto rows =
        mayHide(toPixels, area, color) && sprite.page->isRead() ? sprite.page->opaqueRows(sprite.texels) : std::nullopt;
    if (!rows) return;

    // In the sprite's units, whose y runs up where the texels' runs down; clear of the filter's reach on every side.
    const Vec2 perTexel = area.size() / sprite.texels.size();
    const Vec2 margin = perTexel * kFilterReach / level.scale;
    const float top = area.max().y - (rows->x - sprite.texels.y) * perTexel.y;
    const float bottom = area.max().y - (rows->y - sprite.texels.y) * perTexel.y;
    addCover(toPixels,
             Rect::between({area.x + margin.x, bottom + margin.y}, {area.max().x - margin.x, top - margin.y}));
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

bool DrawList::addQuad(const Affine& toPixels, Rect area, const Texture* texture, Rect uv, Color color) {
    const Pixel tint = toPixel(color);
    if (tint.a == 0 || !toPixels.bounds(area).overlaps(clip_)) return false;

    const Vertex topLeft{toPixels.point({area.x, area.max().y}), tint, uv.min()};
    const Vertex topRight{toPixels.point(area.max()), tint, {uv.max().x, uv.y}};
    const Vertex bottomLeft{toPixels.point(area.min()), tint, {uv.x, uv.max().y}};
    const Vertex bottomRight{toPixels.point({area.max().x, area.y}), tint, uv.max()};
    quads_.push_back({vertices_.size(), clip_});
    append(texture, {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight});
    return true;
}

bool DrawList::mayHide(const Affine& toPixels, Rect area, Color color) const {
    return toPixel(color).a == 255 && isUpright(toPixels) && toPixels.bounds(area).width >= size_.x / 2;
}

void DrawList::addCover(const Affine& toPixels, Rect area) {
    // Pixels are filled where their centres fall, and an edge right on a centre may go either way.
    constexpr float kDoubt = 0.01f;
    const Rect pixels = toPixels.bounds(area);
    const Rect inside = Rect::between(pixels.min() + kDoubt, pixels.max() - kDoubt).intersection(clip_);
    if (area.width > 0 && area.height > 0 && inside.width > 0 && inside.height > 0) {
        covers_.push_back({inside, quads_.size() - 1});
    }
}

void DrawList::hideOccluded() {
    // From the front, so that a picture that the one in front has cut short ends inside the cover of the next.
    for (const Cover& cover : std::views::reverse(covers_)) {
        backgroundHidden_ = backgroundHidden_ || cover.area == Rect::between({0, 0}, size_);
        for (std::size_t quad = 0; quad < cover.quadsBefore; ++quad) cut(quads_[quad], cover.area);
    }
}

void DrawList::cut(const Quad& quad, Rect cover) {
    const std::span corners = std::span(vertices_).subspan(quad.first, 6);
    Vertex& topLeft = corners[0];
    Vertex& topRight = corners[1];
    Vertex& bottomLeft = corners[2];
    Vertex& bottomRight = corners[5];
    if (topLeft.position.y != topRight.position.y || bottomLeft.position.y != bottomRight.position.y ||
        topLeft.position.x != bottomLeft.position.x || topRight.position.x != bottomRight.position.x) {
        return;
    }
    const Rect drawn = Rect::between(glm::min(topLeft.position, bottomRight.position),
                                     glm::max(topLeft.position, bottomRight.position))
                           .intersection(quad.clip);
    if (drawn.width <= 0 || drawn.height <= 0 || cover.x > drawn.x || cover.max().x < drawn.max().x) return;

    const bool coversTop = cover.y <= drawn.y && cover.max().y > drawn.y;
    const bool coversBottom = cover.max().y >= drawn.max().y && cover.y < drawn.max().y;
    if (coversTop && coversBottom) {
        for (Vertex& corner : corners) corner = topLeft;
        return;
    }
    if (!coversTop && !coversBottom) return;

    // Moves the corners of the edge that the cover hides onto the cover's edge, and their texels with them.
    const float edge = coversTop ? cover.max().y : cover.y;
    const float across = (edge - topLeft.position.y) / (bottomLeft.position.y - topLeft.position.y);
    const bool topHidden = (topLeft.position.y < bottomLeft.position.y) == coversTop;
    Vertex& movedLeft = topHidden ? topLeft : bottomLeft;
    Vertex& movedRight = topHidden ? topRight : bottomRight;
    const float v = glm::mix(topLeft.uv.y, bottomLeft.uv.y, across);
    movedLeft.position.y = movedRight.position.y = edge;
    movedLeft.uv.y = movedRight.uv.y = v;
    corners[topHidden ? 4 : 3] = topHidden ? topRight : bottomLeft;
}

void DrawList::append(const Texture* texture, std::initializer_list<Vertex> vertices) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
        batches_.push_back({.texture = texture, .clip = clip_, .first = vertices_.size()});
    }
    vertices_.insert(vertices_.end(), vertices);
    batches_.back().count += vertices.size();
}

}  // namespace platform
