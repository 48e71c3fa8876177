#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer.h"

namespace platform {

class Label;

/// Scrolls a tall child up and down behind its own rectangle, by drag or wheel, with inertia and elastic ends.
class ScrollView : public Component, public DragHandler {
public:
    // Set by the scene.
    Handle<Node> content;   ///< Anchored and pivoted at its top.
    Handle<Label> sizedBy;  ///< If set, the content is always as high as this label's text.

    void setContentHeight(float height);

    /// How far the content has been scrolled from its top, in canvas units.
    [[nodiscard]] float offset() const;
    void scrollTo(float offset);

    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void onWheel(float notches) override;

private:
    void onFrame() override;
    void onDisable() override;

    [[nodiscard]] float withinEnds(float offset) const;
    [[nodiscard]] float localY(const PointerEvent& event) const;
    void place(float offset);

    std::optional<float> grip_;  ///< While dragged: the offset, less the pointer's height.
    float velocity_ = 0;
};

}  // namespace platform
