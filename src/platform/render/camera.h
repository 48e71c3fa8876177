#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace platform {

/// An orthographic view of the world, centred on its node. Screen points are in pixels of the current resolution and
/// viewport points run from 0 to 1, both from the bottom left.
class Camera : public Component {
public:
    /// The first camera made that still exists; the world is drawn through it.
    [[nodiscard]] static Camera* main();

    Camera();
    ~Camera() override;

    float size = 480;  ///< Half the height of the view, in world units.
    Color background = kBlack;

    /// How world points map to the viewport while the camera stands where it is, for mapping many in one frame.
    struct Projection {
        Vec2 centre;
        Vec2 extent;

        [[nodiscard]] Vec2 worldToViewport(Vec2 point) const { return (point - centre) / extent + 0.5f; }
        bool operator==(const Projection&) const = default;
    };
    [[nodiscard]] Projection projection() const;

    /// The part of the world that is in view.
    [[nodiscard]] Rect view() const;

    [[nodiscard]] Vec2 viewportToWorld(Vec2 point) const;
    [[nodiscard]] Vec2 worldToViewport(Vec2 point) const;
    [[nodiscard]] Vec2 screenToWorld(Vec2 point) const;
    [[nodiscard]] Vec2 worldToScreen(Vec2 point) const;

    /// The width and height of the view, in world units.
    [[nodiscard]] Vec2 extent() const;
};

}  // namespace platform
