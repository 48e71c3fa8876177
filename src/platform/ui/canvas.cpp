/*
 * Keeps a list of the existing canvases, sorted back to front, and fits the outermost ones to the
 * screen.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/host/device.h"
#include "platform/scene/node.h"
#include "platform/ui/pointer_router.h"

namespace platform {
namespace {

std::vector<Canvas*> canvases;
int made = 0;

}  // namespace

Canvas::Canvas(int sortOrder) : serial_(made++) {
    PointerRouter::shared();
    canvases.push_back(this);
    setSortOrder(sortOrder);
}

Canvas::~Canvas() {
    std::erase(canvases, this);
}

void Canvas::setSortOrder(int order) {
    sortOrder_ = order;
    // Serials settle equal orders, so the canvas made later comes last.
    std::ranges::sort(canvases, {}, [](const Canvas* each) { return std::pair(each->sortOrder_, each->serial_); });
}

std::span<Canvas* const> Canvas::all() {
    return canvases;
}

void Canvas::fitToScreen() {
    const Vec2 screen = Device::screenSize();
    if (std::exchange(fittedTo_, screen) == screen) return;
    if (node().parent() && node().parent()->getInParents<Canvas>()) return;

    // A screen of 1200 by 900 gives scale 1.5 and a node of 800 by 600 units placed at (600, 450).
    const float scale = screen.x / kWidth;
    node().setScale(scale);
    node().rect().setSizeDelta({kWidth, screen.y / scale}).setAnchoredPosition(screen / 2.0f);
}

}  // namespace platform
