#pragma once

#include "platform/math.h"

namespace platform {

class Node;

/// Gives a node a rectangle that follows its parent's. Anchors and pivot are fractions; y points up.
class RectTransform {
public:
    explicit RectTransform(Node& node) : node_(node) {}

    [[nodiscard]] Node& node() const { return node_; }

    /// The corners of the anchor box, as fractions of the parent's rectangle.
    [[nodiscard]] Vec2 anchorMin() const { return anchorMin_; }
    [[nodiscard]] Vec2 anchorMax() const { return anchorMax_; }
    RectTransform& setAnchors(Vec2 min, Vec2 max);

    /// Where in the rectangle the node's origin lies.
    [[nodiscard]] Vec2 pivot() const { return pivot_; }
    RectTransform& setPivot(Vec2 pivot);

    /// From the pivot's place in the anchor box to the pivot.
    [[nodiscard]] Vec2 anchoredPosition() const { return anchoredPosition_; }
    RectTransform& setAnchoredPosition(Vec2 position);

    /// How much larger the rectangle is than the anchor box.
    [[nodiscard]] Vec2 sizeDelta() const { return sizeDelta_; }
    RectTransform& setSizeDelta(Vec2 size);

    /// From each corner of the anchor box to the same corner of the rectangle.
    [[nodiscard]] Vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    [[nodiscard]] Vec2 offsetMax() const { return offsetMin() + sizeDelta_; }
    RectTransform& setOffsets(Vec2 min, Vec2 max);

    [[nodiscard]] Vec2 size() const;
    /// In the node's own space.
    [[nodiscard]] Rect local() const;
    /// In world space, which under a canvas is screen pixels.
    [[nodiscard]] Rect world() const;

private:
    friend class Node;

    [[nodiscard]] Rect parentRect() const;
    /// The point of the parent's space from which the anchored position counts.
    [[nodiscard]] Vec2 anchorPoint() const;
    RectTransform& assign(Vec2& field, Vec2 value);

    Node& node_;
    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{0};
};

}  // namespace platform
