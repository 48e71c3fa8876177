#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace platform {

/// A component that is drawn, in the world or on a canvas.
class Visual : public Component {
public:
    /// Multiplies the picture. Kept as given, and clamped to 0..1 only when drawn.
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    void setAlpha(float alpha) { color_.a = alpha; }

    /// A third switch, beside the node's and the component's.
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

private:
    Color color_ = kWhite;
    bool visible_ = true;
};

}  // namespace platform
