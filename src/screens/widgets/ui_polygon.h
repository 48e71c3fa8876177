#pragma once

#include <span>
#include <vector>

#include "platform/ui/graphic.h"

namespace CustomUI {

/// A polygon in its node's rectangle, each corner at its own distance from the centre, as in a radar chart.
class UIPolygon : public platform::Graphic {
public:
    int sides = 3;

    /// One distance for each corner, from 0 to 1.
    void SetValue(std::span<const float> values);
    /// Turns it further, anticlockwise.
    void SetRotation(float degrees) { rotation += degrees; }
    /// 1 is solid; less leaves a ring of that share of the radius.
    void SetFilled(float share) { filled = share; }

    void draw(platform::DrawList& list, const platform::Affine& toPixels, platform::Color tint) const override;

private:
    [[nodiscard]] platform::Vec2 corner(int i) const;

    float rotation = 0;
    // Drawing resets these two when the number of sides has changed.
    mutable float filled = 1;
    mutable std::vector<float> verticesDistance = std::vector<float>(3, 1);
};

}  // namespace CustomUI
