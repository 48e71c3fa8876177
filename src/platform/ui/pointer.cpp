/*
 * Finds the nodes under a screen point. Each hit target is tested against its rectangle and the
 * masks, groups and canvas above it, and the hits are then sorted by what stands in front.
 */
#include "platform/ui/pointer.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_router.h"

namespace platform {
namespace {

bool covers(Node& node, Vec2 point) {
    const Affine& transform = node.worldTransform();
    // A transform scaled to zero has no inverse, so the determinant is tested first.
    return transform.determinant() != 0 && node.rect().local().contains(transform.inversePoint(point));
}

bool isHit(const Graphic& graphic, Vec2 point) {
    if (!graphic.visible() || !covers(graphic.node(), point)) return false;

    const Canvas* canvas = nullptr;
    for (Node* node = &graphic.node(); node; node = node->parent()) {
        const CanvasGroup* group = node->get<CanvasGroup>();
        if (group && group->enabled() && !group->blocksHits) return false;
        // Beyond the nearest canvas masks no longer count, but groups do up to the root. A mask on
        // the canvas's own node still counts, being tested before canvas is set.
        if (canvas) continue;
        const RectMask* mask = node->get<RectMask>();
        if (mask && mask->enabled() && !covers(*node, point)) return false;
        canvas = node->get<Canvas>();
    }
    return canvas && canvas->enabled();
}

bool isInFront(const Node* a, const Node* b) {
    const Canvas* canvasOfA = a->getInParents<Canvas>();
    const Canvas* canvasOfB = b->getInParents<Canvas>();
    if (canvasOfA != canvasOfB) {
        return std::ranges::find(Canvas::all(), canvasOfA) > std::ranges::find(Canvas::all(), canvasOfB);
    }
    // A node is in front of its ancestors.
    if (b->isWithin(*a)) return false;
    if (a->isWithin(*b)) return true;

    while (!b->isWithin(*a->parent())) a = a->parent();
    while (b->parent() != a->parent()) b = b->parent();
    // Both have been raised to children of their nearest common ancestor, where the later sibling
    // is in front.
    return a->siblingIndex() > b->siblingIndex();
}

}  // namespace

void hitAll(Vec2 point, std::vector<Node*>& hits) {
    hits.clear();
    for (const Graphic* graphic : Graphic::hitTargets()) {
        if (isHit(*graphic, point)) hits.push_back(&graphic->node());
    }
    std::ranges::sort(hits, isInFront);
}

Node* hitTopmost(Vec2 point) {
    static std::vector<Node*> hits;
    hitAll(point, hits);
    return hits.empty() ? nullptr : hits.front();
}

Node* reachableAt(Vec2 point) {
    Node* hit = hitTopmost(point);
    const Node* captor = Input::captor();
    // A hit outside the captor gives null; nothing beneath it is tried instead.
    return hit && captor && !hit->isWithin(*captor) ? nullptr : hit;
}

void cancelClicks() {
    PointerRouter::shared().cancelClicks();
}

}  // namespace platform
