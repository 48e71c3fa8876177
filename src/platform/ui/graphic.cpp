/*
 * Keeps the list of running graphics that take the pointer, updated by setHitTarget() and whenever
 * a graphic is enabled or disabled.
 */
#include "platform/ui/graphic.h"

#include <vector>

#include "platform/scene/node.h"

namespace platform {
namespace {

std::vector<Graphic*> targets;

}  // namespace

void Graphic::setHitTarget(bool hitTarget) {
    hitTarget_ = hitTarget;
    // Erasing first keeps a repeated call from listing a graphic twice.
    std::erase(targets, this);
    if (hitTarget_ && isRunning()) targets.push_back(this);
}

std::span<Graphic* const> Graphic::hitTargets() {
    return targets;
}

Rect Graphic::area() const {
    return node().rect().local();
}

void Graphic::updateHitTargets() {
    if (hitTarget_) setHitTarget(true);
}

}  // namespace platform
