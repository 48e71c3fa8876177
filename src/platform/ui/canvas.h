#pragma once

#include <span>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace platform {

/// The root of a tree of rectangles: it covers the screen and is 800 units wide, and world positions under it are in
/// screen pixels. A canvas inside another only gives its subtree a sort order of its own, free of the masks above it.
class Canvas : public Component {
public:
    static constexpr float kWidth = 800;

    explicit Canvas(int sortOrder = 0);
    ~Canvas() override;

    /// Higher is in front; among equals, the one made later.
    [[nodiscard]] int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order);

    /// Every canvas, active or not, back to front.
    [[nodiscard]] static std::span<Canvas* const> all();

    /// Sizes and scales the node of an outermost canvas to the current resolution.
    void fitToScreen();

private:
    void onEnable() override { fitToScreen(); }

    int sortOrder_ = 0;
    int serial_;
    Vec2 fittedTo_{0};
};

/// Fades everything under its node, and can let the pointer through it.
class CanvasGroup : public Component {
public:
    bool blocksHits = true;

    [[nodiscard]] float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }

private:
    float alpha_ = 1;
};

/// Confines the pictures and the hits of everything under its node to the node's rectangle.
class RectMask : public Component {};

}  // namespace platform
