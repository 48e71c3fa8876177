#pragma once

#include <span>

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
    void onWake() override;

    int sortOrder_;
    int serial_;
};

/// Fades everything under its node, and can let the pointer through it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksHits = true;
};

/// Confines the pictures and the hits of everything under its node to the node's rectangle.
class RectMask : public Component {};

}  // namespace platform
