/*
 * Offers short static operations on nodes and rectangles that keep no state of their own. An
 * operation on one component typically reads the others back from the object and passes the full
 * set to a broader setter, so a change to a broad setter reaches the narrow ones built on it. The
 * final group gives further names to the same operations.
 */
#pragma once

#include "platform/scene/node.h"

/// Changes some components of a node's transform or rectangle, and keeps the others.
struct TransformExtension {
    using Node = platform::Node;
    using RectTransform = platform::RectTransform;
    using Vec2 = platform::Vec2;
    using Vec3 = platform::Vec3;

    // Local rotation, in degrees.
    [[nodiscard]] static float GetRoateZ(const Node& node) { return node.rotation().z; }
    // x and y are carried over from the current rotation because `setRotation` takes all three
    // angles.
    static void SetRoateZ(Node& node, float z) { node.setRotation({Vec2{node.rotation()}, z}); }
    // Adds to the current angle without wrapping here: 350 plus 20 passes 370 on.
    static void PlusRoateZ(Node& node, float z) { node.setRotation(node.rotation() + Vec3{0, 0, z}); }
    static void PlusRoateY(Node& node, float y) { node.setRotation(node.rotation() + Vec3{0, y, 0}); }

    // Local position.
    static void SetLocalPos(Node& node, Vec2 xy) { node.setLocalPosition(xy); }
    // Reads y back and goes through `SetLocalPos`, as does the y form.
    static void SetLocalPosX(Node& node, float x) { SetLocalPos(node, {x, node.localPosition().y}); }
    static void SetLocalPosY(Node& node, float y) { SetLocalPos(node, {node.localPosition().x, y}); }
    static void SetLocalPosXY(Node& node, float x, float y) { SetLocalPos(node, {x, y}); }
    static void SetLocalPosXY(Node& node, float xy) { SetLocalPos(node, {xy, xy}); }
    // Replaces the depth as well, unlike the XY forms, which pass on no depth.
    static void SetLocalPosXYZ(Node& node, float x, float y, float z) { node.setLocalPosition(Vec3{x, y, z}); }
    static void SetLocalPosXYZ(Node& node, float xyz) { node.setLocalPosition(Vec3{xyz}); }
    // The 0 added to z keeps the depth. The other `PlusLocalPos` forms all end here.
    static void PlusLocalPosXY(Node& node, float x, float y) {
        node.setLocalPosition(node.localPosition() + Vec3{x, y, 0});
    }
    static void PlusLocalPosXY(Node& node, float xy) { PlusLocalPosXY(node, xy, xy); }
    // Adding 0 leaves y as it is.
    static void PlusLocalPosX(Node& node, float x) { PlusLocalPosXY(node, x, 0); }
    static void PlusLocalPosY(Node& node, float y) { PlusLocalPosXY(node, 0, y); }

    // World position.
    static void SetPos(Node& node, Vec2 xy) { node.setPosition(xy); }
    // The y read back is the world one, to match what `SetPos` writes. A local y would misplace a
    // node whose parent is not at the origin.
    static void SetPosX(Node& node, float x) { SetPos(node, {x, node.position().y}); }
    static void SetPosY(Node& node, float y) { SetPos(node, {node.position().x, y}); }
    static void SetPosXY(Node& node, float x, float y) { SetPos(node, {x, y}); }
    // The cast drops the z of `point`, so only its x and y are used.
    static void SetPosXY(Node& node, Vec3 point) { SetPos(node, Vec2{point}); }
    /// Unlike a node, a rectangle goes to depth 0.
    static void SetPos(RectTransform& rect, Vec2 xy) { rect.node().setPosition(Vec3{xy, 0}); }
    // The type of the first argument decides the depth: a rectangle ends at depth 0, even where
    // the call looks the same as for a node.
    static void SetPosXY(RectTransform& rect, Vec2 xy) { SetPos(rect, xy); }

    // Local scale.
    static void SetScaleXY(Node& node, float x, float y) { node.setScale(Vec2{x, y}); }
    static void SetScaleXY(Node& node, float xy) { node.setScale(xy); }
    // Reads the current y scale so that only x changes.
    static void SetScaleX(Node& node, float x) { SetScaleXY(node, x, node.scale().y); }
    static void SetScaleY(Node& node, float y) { SetScaleXY(node, node.scale().x, y); }
    static void SetScaleXYZ(Node& node, float x, float y, float z) { node.setScale(Vec3{x, y, z}); }
    // One number for all three axes, z included.
    static void SetScaleXYZ(Node& node, float xyz) { node.setScale(Vec3{xyz}); }
    // The factor 1 preserves z: a scale of (2, 3, 4) multiplied by 2 and 0.5 becomes (4, 1.5, 4).
    static void MultiplyScaleXY(Node& node, float x, float y) { node.setScale(node.scale() * Vec3{x, y, 1}); }
    static void MultiplyScaleXY(Node& node, float xy) { MultiplyScaleXY(node, xy, xy); }

    // Size delta.
    static void SetSizeWH(RectTransform& rect, float w, float h) { rect.setSizeDelta({w, h}); }
    static void SetSizeWH(RectTransform& rect, float wh) { SetSizeWH(rect, wh, wh); }
    // The height is read from the size delta, the same quantity that is written, so it comes back
    // unchanged.
    static void SetSizeW(RectTransform& rect, float w) { SetSizeWH(rect, w, rect.sizeDelta().y); }
    static void SetSizeH(RectTransform& rect, float h) { SetSizeWH(rect, rect.sizeDelta().x, h); }

    // Offsets. On both edges, what is stored is the negative of what is given.
    static void SetOffSetMinXMaxX(RectTransform& rect, float min, float max);
    static void SetOffSetMinYMaxY(RectTransform& rect, float min, float max);
    // The maximum is negated here because `SetOffSetMinYMaxY` negates it again. A stored -8 is
    // passed as 8 and stored as -8, so the top edge keeps its offset.
    static void SetOffSetMinY(RectTransform& rect, float min) { SetOffSetMinYMaxY(rect, min, -rect.offsetMax().y); }
    // The same double negation, this time to keep the minimum.
    static void SetOffSetMaxY(RectTransform& rect, float max) { SetOffSetMinYMaxY(rect, -rect.offsetMin().y, max); }

    // Anchors, anchored position and pivot. These move the rectangle.
    static void SetAnchorMin(RectTransform& rect, float x, float y) { rect.setAnchors({x, y}, rect.anchorMax()); }
    // `setAnchors` takes both corners, so the minimum is passed back as it stands.
    static void SetAnchorMax(RectTransform& rect, float x, float y) { rect.setAnchors(rect.anchorMin(), {x, y}); }
    // Puts both anchors on one point with equal x and y: 0.5 gives (0.5, 0.5) twice.
    static void SetAnchorMinMax(RectTransform& rect, float all) { rect.setAnchors(Vec2{all}, Vec2{all}); }
    static void SetAnchoredPosition(RectTransform& rect, float x, float y) { rect.setAnchoredPosition({x, y}); }
    static void SetAnchoredPositionX(RectTransform& rect, float x);
    static void SetAnchoredPositionY(RectTransform& rect, float y);
    // Relative to the current position, so repeated calls add up.
    static void PlusAnchoredPositionX(RectTransform& rect, float x);
    static void PlusAnchoredPositionY(RectTransform& rect, float y);
    static void SetPivot(RectTransform& rect, float x, float y) { rect.setPivot({x, y}); }

    // These leave the rectangle where it is.
    static void SetPivotWithKeepingPosition(RectTransform& rect, Vec2 pivot);
    /// Does nothing unless the parent has a rectangle.
    static void SetAnchorWithKeepingPosition(RectTransform& rect, Vec2 min, Vec2 max);
    static void SetAnchorWithKeepingPosition(RectTransform& rect, Vec2 anchor);

    /// Gives `target` the transform and layout of `source`, provided that both have rectangles.
    static void SetRectTransform(Node& target, const Node& source);

    // Other names for the operations above.
    static constexpr auto& getRoate = GetRoateZ;
    // These are references to the functions themselves, which works only for names with a single
    // overload. `auto&` could not choose among several; adding an overload to one of these
    // functions would break its alias.
    static constexpr auto& setRoate = SetRoateZ;
    static constexpr auto& setLocalX = SetLocalPosX;
    static constexpr auto& setLocalY = SetLocalPosY;
    static constexpr auto& PlusLocalX = PlusLocalPosX;
    static constexpr auto& addLocalY = PlusLocalPosY;
    static constexpr auto& setPosX = SetPosX;
    static constexpr auto& setPosY = SetPosY;
    static constexpr auto& setScaleX = SetScaleX;
    static constexpr auto& setLocalScaleX = SetScaleX;
    static constexpr auto& setScaleY = SetScaleY;
    static constexpr auto& SetW = SetSizeW;
    static constexpr auto& SetH = SetSizeH;
    static constexpr auto& setRectTransform = SetRectTransform;
    // A forwarding function, since `SetLocalPosXY` is overloaded and cannot be bound by `auto&`.
    static void setLocal(Node& node, float x, float y) { SetLocalPosXY(node, x, y); }
    static void addLocalXY(Node& node, float x, float y) { PlusLocalPosXY(node, x, y); }
    // Accepts whatever a `Vec2` can be built from, such as two floats or a `Vec3`, whose z is then
    // dropped.
    static void setPosXY(Node& node, auto... xy) { SetPos(node, Vec2(xy...)); }
    // The number of arguments picks the overload: one number scales x and y alike, two scale them
    // separately.
    static void setScale(Node& node, auto... xy) { SetScaleXY(node, xy...); }
    static void setLocalScale(Node& node, auto... xy) { SetScaleXY(node, xy...); }
    static void SetWH(RectTransform& rect, float w, float h) { SetSizeWH(rect, w, h); }
    // With two numbers the width is set too; the form with one number keeps the width.
    static void setHeight(RectTransform& rect, float w, float h) { SetSizeWH(rect, w, h); }
    static void setHeight(RectTransform& rect, float h) { SetSizeH(rect, h); }
};
