/*
 * Plane geometry and tints as small value types that share no state. A Rect is stored as a corner
 * and a size, but its set operations work on the two corners and come back through `between`,
 * which does not sort them, so an impossible result shows as a negative size. An Affine holds the
 * images of the two unit axes and of the origin: mapping a point weighs the axes by its
 * coordinates and adds the origin.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// A tint with straight alpha. Channels may leave [0, 1]; they are clamped only when drawn.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    [[nodiscard]] static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        // The mask drops the bits above the lowest 24. 0xff8000 gives 255 / 255 = 1, 128 / 255 =
        // about 0.502, and 0.
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    [[nodiscard]] constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An axis-aligned rectangle from its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    [[nodiscard]] static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    [[nodiscard]] Vec2 min() const { return {x, y}; }
    [[nodiscard]] Vec2 max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 size() const { return {width, height}; }
    [[nodiscard]] Vec2 center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }

    [[nodiscard]] bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    [[nodiscard]] bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    // Rectangles that do not meet get a negative size, which `overlaps` relies on: spans 0 to 10
    // and 20 to 30 give low 20 and high 10, so width -10.
    [[nodiscard]] Rect intersection(const Rect& other) const {
        return between(glm::max(min(), other.min()), glm::min(max(), other.max()));
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Scale, rotation and translation in the plane.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    [[nodiscard]] Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    [[nodiscard]] Vec2 point(Vec2 p) const { return origin + direction(p); }
    [[nodiscard]] float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// How long the two unit axes become.
    [[nodiscard]] Vec2 stretch() const { return {glm::length(xAxis), glm::length(yAxis)}; }

    /// The point that maps to `p`; the local origin when a zero scale has flattened the plane.
    [[nodiscard]] Vec2 inversePoint(Vec2 p) const {
        const float area = determinant();
        if (area == 0) return {0, 0};
        const Vec2 d = p - origin;
        return {(d.x * yAxis.y - d.y * yAxis.x) / area, (d.y * xAxis.x - d.x * xAxis.y) / area};
    }

    /// The smallest upright rectangle around the image of `rect`.
    [[nodiscard]] Rect bounds(const Rect& rect) const {
        const Vec2 middle = point(rect.center());
        // Adding the absolute axes reaches the furthest corner on either side of the middle. For a
        // 4 by 2 rectangle turned a quarter, with axes (0, 1) and (-1, 0), that is ((0, 4) + (2,
        // 0)) / 2 = (1, 2), so the bounds are 2 wide and 4 high.
        const Vec2 half = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0f;
        return Rect::between(middle - half, middle + half);
    }

    friend Affine operator*(const Affine& outer, const Affine& inner) {
        // `inner` is applied first. Its axes are directions, so the outer translation must reach
        // only its origin.
        return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer.point(inner.origin)};
    }
};

}  // namespace platform
