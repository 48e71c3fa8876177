/*
 * Fills a DrawList's triangles into a picture on the processor. rasterise takes the batches in
 * order, since each blends over what is already there, and hands the vertices in threes to fill.
 * That walks the rows and columns whose pixel centres the triangle covers within the batch's clip,
 * and for each pixel finds the texture coordinate, samples, tints and blends. Channels are floats
 * from 0 to 255 on the way and bytes at rest.
 */
#include "platform/render/rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/vec4.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

using Triangle = std::array<DrawList::Vertex, 3>;

glm::vec4 channelsOf(Pixel pixel) {
    return glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a);
}

glm::vec4 sample(const Picture& picture, Vec2 uv) {
    const Vec2 last(picture.width - 1, picture.height - 1);
    const Vec2 at = glm::clamp(uv * (last + 1.0f) - 0.5f, Vec2(0), last);
    const int left = static_cast<int>(at.x);
    const int top = static_cast<int>(at.y);
    const int right = std::min(left + 1, picture.width - 1);
    const Vec2 share = at - Vec2(left, top);
    const auto row = [&](int y) {
        return glm::mix(channelsOf(picture.at(left, y)), channelsOf(picture.at(right, y)), share.x);
    };
    return glm::mix(row(top), row(std::min(top + 1, picture.height - 1)), share.y);
}

void blend(Pixel& target, glm::vec4 source) {
    // The added half makes the casts below round to the nearest instead of cutting off.
    const glm::vec4 mixed = glm::mix(channelsOf(target), source, source.a / 255) + 0.5f;
    target = {static_cast<std::uint8_t>(mixed.r), static_cast<std::uint8_t>(mixed.g),
              static_cast<std::uint8_t>(mixed.b), 255};
}

/// The first pixel whose centre is not before `edge`, so that triangles that share an edge share no pixel.
int firstPixel(float edge, float min, float max) {
    // An edge at 2.5 gives 2, one at 2.6 gives 3. Clamping before the cast keeps far-off corners
    // from overflowing the int.
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), min, max));
}

// Divides by the difference in height, so the two ends must not be level. fill asks only for rows
// between them.
float crossing(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
}

void fill(Picture& target, Triangle triangle, const Picture* texture, Rect clip) {
    std::ranges::sort(triangle, {}, [](const DrawList::Vertex& vertex) { return vertex.position.y; });
    const auto& [top, middle, bottom] = triangle;
    const Vec2 toMiddle = middle.position - top.position;
    const Vec2 toBottom = bottom.position - top.position;
    // Twice the signed area. The sign cancels out in the gradients below, so either winding works.
    // A triangle without area, or with an infinite or NaN one, is left out.
    const float area = toMiddle.x * toBottom.y - toMiddle.y * toBottom.x;
    if (!std::isnormal(area)) return;

    // The change of uv for one pixel to the right, then for one down. With corners (0, 0), (10, 0)
    // and (0, 10) and u of 0, 1 and 0, u grows by 0.1 to the right and not at all downwards.
    const Vec2 uvPerX = ((middle.uv - top.uv) * toBottom.y - (bottom.uv - top.uv) * toMiddle.y) / area;
    const Vec2 uvPerY = ((bottom.uv - top.uv) * toMiddle.x - (middle.uv - top.uv) * toBottom.x) / area;
    // One corner's colour serves the whole triangle, so the three must agree.
    const glm::vec4 tint = channelsOf(top.color) / 255.0f;
    const int endRow = firstPixel(bottom.position.y, clip.y, clip.max().y);
    for (int row = firstPixel(top.position.y, clip.y, clip.max().y); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float longSide = crossing(top.position, bottom.position, y);
        const float shortSide = y < middle.position.y ? crossing(top.position, middle.position, y)
                                                      : crossing(middle.position, bottom.position, y);
        const int end = firstPixel(std::max(longSide, shortSide), clip.x, clip.max().x);
        for (int column = firstPixel(std::min(longSide, shortSide), clip.x, clip.max().x); column < end; ++column) {
            const Vec2 offset = Vec2(static_cast<float>(column) + 0.5f, y) - top.position;
            const Vec2 uv = top.uv + uvPerX * offset.x + uvPerY * offset.y;
            blend(target.at(column, row), tint * (texture ? sample(*texture, uv) : glm::vec4(255)));
        }
    }
}

}  // namespace

Picture rasterise(const DrawList& list) {
    Picture target(static_cast<int>(list.size().x), static_cast<int>(list.size().y), list.background());
    for (const DrawList::Batch& batch : list.batches()) {
        const Picture* texture = batch.texture ? &batch.texture->picture() : nullptr;
        const auto vertices = list.verticesOf(batch);
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            fill(target, {vertices[i], vertices[i + 1], vertices[i + 2]}, texture, batch.clip);
        }
    }
    return target;
}

}  // namespace platform
