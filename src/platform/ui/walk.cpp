/*
 * Gathers what is to be drawn, from back to front. shownGraphics starts at each running canvas,
 * and walk goes down its nodes, adding a node's own graphics before its children's so that the
 * children lie in front. Clip, alpha and shift are passed by value, so what one branch changes
 * does not reach its siblings.
 */
#include "platform/ui/walk.h"

#include <algorithm>

#include "platform/host/device.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

/// What a node hands down to its children.
struct Inherited {
    Rect clip;
    float alpha = 1;
    Vec2 shift{0};
};

float alphaOf(const Node& node) {
    const CanvasGroup* group = node.get<CanvasGroup>();
    return group && group->enabled() ? std::clamp(group->alpha(), 0.0f, 1.0f) : 1;
}

void walk(Node& node, Inherited inherited, std::vector<ShownGraphic>& shown) {
    inherited.alpha *= alphaOf(node);
    // Alpha multiplies on the way down, so nothing below could become visible again.
    if (inherited.alpha <= 0) return;

    Affine toScreen = node.worldTransform();
    toScreen.origin += inherited.shift;
    for (const auto& component : node.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->isRunning() || !graphic->visible()) continue;
        shown.push_back({graphic, toScreen, inherited.clip, inherited.alpha * std::min(graphic->color().a, 1.0f)});
    }
    if (node.children().empty()) return;

    // Comes after the node's own graphics are added, so the mask clips the children alone.
    if (const RectMask* mask = node.get<RectMask>(); mask && mask->enabled()) {
        inherited.clip = inherited.clip.intersection(node.rect().world());
        if (inherited.clip.empty()) return;
    }
    if (const Button* button = node.get<Button>(); button && button->isPressed()) {
        // For the same reason a pressed button moves its children but not its own graphics.
        inherited.shift += toScreen.direction(button->pressedShift);
    }
    for (const auto& child : node.children()) {
        // A nested canvas is skipped here, since shownGraphics starts a walk of its own for it.
        if (child->activeInTree() && !child->get<Canvas>()) walk(*child, inherited, shown);
    }
}

}  // namespace

std::vector<ShownGraphic> shownGraphics() {
    std::vector<ShownGraphic> shown;
    for (Canvas* canvas : Canvas::all()) {
        if (!canvas->isRunning()) continue;
        canvas->fitToScreen();
        Inherited inherited{.clip = Rect::between({0, 0}, Device::screenSize())};
        // That separate walk would miss the groups above a nested canvas, so their alpha is
        // gathered first.
        for (const Node* above = canvas->node().parent(); above; above = above->parent()) {
            inherited.alpha *= alphaOf(*above);
        }
        walk(canvas->node(), inherited, shown);
    }
    return shown;
}

Affine screenToPixels(Vec2 size) {
    const Vec2 zoom = size / Vec2(Device::screenSize());
    // With a screen 1440 high and a target 720 high the zoom is 0.5: y 1440 goes to 0, and y 0 to
    // 720.
    return {{zoom.x, 0}, {0, -zoom.y}, {0, size.y}};
}

}  // namespace platform
