#pragma once

#include <span>

#include "platform/render/visual.h"

namespace platform {

class DrawList;

/// What a node's rectangle shows on a canvas, and whether the pointer can hit it. By itself it shows nothing, which
/// makes an invisible hit area.
class Graphic : public Visual {
public:
    /// Off at first: pictures and labels let the pointer through. The controls of build.h turn it on.
    [[nodiscard]] bool hitTarget() const { return hitTarget_; }
    void setHitTarget(bool hitTarget);

    /// Every enabled hit target, in no order.
    [[nodiscard]] static std::span<Graphic* const> hitTargets();

    /// The node's rectangle, from its pivot.
    [[nodiscard]] Rect area() const;

    /// Adds its triangles to `list`. `tint` is its colour, faded by the groups above it.
    virtual void draw(DrawList& /*list*/, const Affine& /*toPixels*/, Color /*tint*/) const {}

protected:
    void onEnable() override { updateHitTargets(); }
    void onDisable() override { updateHitTargets(); }

private:
    void updateHitTargets();

    bool hitTarget_ = false;
};

}  // namespace platform
