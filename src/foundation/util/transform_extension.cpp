/*
 * Changes rectangle layouts by reading the current values, working out the new ones and writing
 * them back. The operations that keep a position derive their correction from the old pivot or
 * anchors, so they compute it before setting anything.
 */
#include "foundation/util/transform_extension.h"

#include <fmt/format.h>

#include "platform/log.h"

using platform::Log;

// A `min` of 10 and a `max` of 20 store -10 and -20 as the x offsets; both y offsets are written
// back unchanged.
void TransformExtension::SetOffSetMinXMaxX(RectTransform& rect, float min, float max) {
    rect.setOffsets({-min, rect.offsetMin().y}, {-max, rect.offsetMax().y});
}

void TransformExtension::SetOffSetMinYMaxY(RectTransform& rect, float min, float max) {
    rect.setOffsets({rect.offsetMin().x, -min}, {rect.offsetMax().x, -max});
}

void TransformExtension::SetAnchoredPositionX(RectTransform& rect, float x) {
    rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

void TransformExtension::SetAnchoredPositionY(RectTransform& rect, float y) {
    rect.setAnchoredPosition({rect.anchoredPosition().x, y});
}

void TransformExtension::PlusAnchoredPositionX(RectTransform& rect, float x) {
    rect.setAnchoredPosition(rect.anchoredPosition() + Vec2{x, 0});
}

void TransformExtension::PlusAnchoredPositionY(RectTransform& rect, float y) {
    rect.setAnchoredPosition(rect.anchoredPosition() + Vec2{0, y});
}

void TransformExtension::SetPivotWithKeepingPosition(RectTransform& rect, Vec2 pivot) {
    // Moving the pivot from 0.5 to 0 on a size delta of 100 shifts the anchored position by -50.
    // This must be read before `setPivot` replaces the old pivot.
    const Vec2 shift = rect.sizeDelta() * (pivot - rect.pivot());
    rect.setPivot(pivot).setAnchoredPosition(rect.anchoredPosition() + shift);
}

void TransformExtension::SetAnchorWithKeepingPosition(RectTransform& rect, Vec2 min, Vec2 max) {
    const Node* parent = rect.node().parent();
    if (!parent || !parent->hasRect()) {
        Log::error("Parent cannot find.");
        return;
    }

    // Each offset gives back what its anchor moves.
    const Vec2 parentSize = parent->rect().size();
    // With a parent 200 wide, moving the minimum anchor from 0 to 0.5 turns an offset of 10 into
    // -90. The edge stays at 10, since 0.5 * 200 - 90 = 10.
    const Vec2 offsetMin = rect.offsetMin() - parentSize * (min - rect.anchorMin());
    const Vec2 offsetMax = rect.offsetMax() - parentSize * (max - rect.anchorMax());
    rect.setAnchors(min, max).setOffsets(offsetMin, offsetMax);
}

// Both anchors go to the same point.
void TransformExtension::SetAnchorWithKeepingPosition(RectTransform& rect, Vec2 anchor) {
    SetAnchorWithKeepingPosition(rect, anchor, anchor);
}

void TransformExtension::SetRectTransform(Node& target, const Node& source) {
    // Checked before the first write, so a refused call leaves `target` untouched.
    if (!target.hasRect() || !source.hasRect()) return;

    target.setRotation(source.rotation());
    target.setLocalPosition(source.localPosition());
    target.setScale(source.scale());

    const RectTransform& from = source.rect();
    // Layout values are copied as stored, with no conversion for a target whose parent differs in
    // size.
    target.rect()
        .setAnchors(from.anchorMin(), from.anchorMax())
        .setAnchoredPosition(from.anchoredPosition())
        .setSizeDelta(from.sizeDelta())
        .setPivot(from.pivot());
    Log::line(fmt::format("({0:.1f}, {1:.1f}) ({0:.1f}, {1:.1f})", from.sizeDelta().x, from.sizeDelta().y));
}
