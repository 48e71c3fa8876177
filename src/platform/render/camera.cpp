/*
 * Converts between world and screen by way of the viewport, whose middle is the node's origin and
 * whose size is `extent`. Cameras enter a shared list as they are made and leave it when
 * destroyed, and `main` is its front.
 */
#include "platform/render/camera.h"

#include <vector>

#include "platform/host/device.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

std::vector<Camera*> cameras;

}  // namespace

Camera* Camera::main() {
    return cameras.empty() ? nullptr : cameras.front();
}

Camera::Camera() {
    cameras.push_back(this);
}

Camera::~Camera() {
    std::erase(cameras, this);
}

Rect Camera::view() const {
    return Rect::between(viewportToWorld({0, 0}), viewportToWorld({1, 1}));
}

Vec2 Camera::viewportToWorld(Vec2 point) const {
    return node().worldTransform().origin + (point - 0.5f) * extent();
}

Camera::Projection Camera::projection() const {
    return {.centre = node().worldTransform().origin, .extent = extent()};
}

Vec2 Camera::worldToViewport(Vec2 point) const {
    return projection().worldToViewport(point);
}

Vec2 Camera::screenToWorld(Vec2 point) const {
    return viewportToWorld(point / Vec2(Device::screenSize()));
}

Vec2 Camera::worldToScreen(Vec2 point) const {
    return worldToViewport(point) * Vec2(Device::screenSize());
}

Vec2 Camera::extent() const {
    // The shape follows Device::kSize and not the current resolution. A `size` of 480 gives a
    // height of 960.
    return {2 * size * Device::kSize.x / Device::kSize.y, 2 * size};
}

}  // namespace platform
