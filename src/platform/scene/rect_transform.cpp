/*
 * Works out a node's rectangle from its parent's each time it is asked, going up the tree as far
 * as the anchors require. Nothing is cached here; the setters go through assign(), which marks the
 * node's transform stale when a value really changes.
 */
#include "platform/scene/rect_transform.h"

#include "platform/scene/node.h"

namespace platform {

RectTransform& RectTransform::setAnchors(Vec2 min, Vec2 max) {
    return assign(anchorMin_, min).assign(anchorMax_, max);
}

RectTransform& RectTransform::setPivot(Vec2 pivot) {
    return assign(pivot_, pivot);
}

RectTransform& RectTransform::setAnchoredPosition(Vec2 position) {
    return assign(anchoredPosition_, position);
}

RectTransform& RectTransform::setSizeDelta(Vec2 size) {
    return assign(sizeDelta_, size);
}

RectTransform& RectTransform::setOffsets(Vec2 min, Vec2 max) {
    // On anchors that span the parent, offsets of (10, 20) and (-10, -20) give a size delta of
    // (-20, -40) and, with a central pivot, an anchored position of (0, 0).
    return setSizeDelta(max - min).setAnchoredPosition(min + (max - min) * pivot_);
}

Vec2 RectTransform::size() const {
    // Anchors that coincide make the size independent of the parent, which ends the climb.
    if (anchorMin_ == anchorMax_) return sizeDelta_;
    return parentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::local() const {
    const Vec2 extent = size();
    return {-pivot_.x * extent.x, -pivot_.y * extent.y, extent.x, extent.y};
}

Rect RectTransform::world() const {
    return node_.worldTransform().bounds(local());
}

Rect RectTransform::parentRect() const {
    const Node* parent = node_.parent();
    return parent && parent->hasRect() ? parent->rect().local() : Rect{};
}

Vec2 RectTransform::anchorPoint() const {
    const Rect parent = parentRect();
    return parent.min() + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

RectTransform& RectTransform::assign(Vec2& field, Vec2 value) {
    if (field != value) {
        field = value;
        // A new size or pivot also shifts the anchor points of the children, and markMoved()
        // reaches them too.
        node_.markMoved();
    }
    return *this;
}

}  // namespace platform
