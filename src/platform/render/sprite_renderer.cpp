#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/scene/node.h"

namespace platform {
namespace {

/// The heights that a sprite covers. The world is a tower, so height alone rules out nearly everything.
struct Span {
    float bottom;
    float top;
};

/// Reaches into every view, so that a sprite that has moved is measured again at the next draw.
constexpr Span kUnknown{-INFINITY, INFINITY};

// The culling index: an entry in each for every enabled renderer. A frame scans only the compact one.
std::vector<Span> spans;
std::vector<SpriteRenderer*> renderers;

std::uint64_t made = 0;

}  // namespace

SpriteRenderer::SpriteRenderer(const Sprite* sprite, int drawOrder)
    : sprite_(sprite), drawOrder_(drawOrder), serial_(made++) {}

void SpriteRenderer::setSprite(const Sprite* sprite) {
    if (std::exchange(sprite_, sprite) != sprite) onMoved();
}

Rect SpriteRenderer::bounds() const {
    return node().worldTransform().bounds(sprite_ ? sprite_->bounds() : Rect{});
}

std::span<const SpriteRenderer* const> SpriteRenderer::within(Rect view) {
    static std::vector<const SpriteRenderer*> found;
    found.clear();
    const float viewTop = view.max().y;
    for (const Span& span : spans) {
        if (span.top < view.y || span.bottom > viewTop) continue;
        const auto slot = static_cast<std::size_t>(&span - spans.data());
        const SpriteRenderer& renderer = *renderers[slot];
        const Rect bounds = renderer.bounds();
        spans[slot] = {bounds.y, bounds.max().y};
        if (renderer.visible() && bounds.overlaps(view)) found.push_back(&renderer);
    }
    std::ranges::sort(found, {}, [](const SpriteRenderer* each) { return std::pair(each->drawOrder_, each->serial_); });
    return found;
}

void SpriteRenderer::onEnable() {
    slot_ = renderers.size();
    renderers.push_back(this);
    spans.push_back(kUnknown);
}

void SpriteRenderer::onDisable() {
    const std::size_t slot = slot_.value();  // NOLINT(bugprone-unchecked-optional-access): onEnable set it
    renderers[slot] = renderers.back();
    renderers[slot]->slot_ = slot;
    spans[slot] = spans.back();
    renderers.pop_back();
    spans.pop_back();
    slot_.reset();
}

void SpriteRenderer::onMoved() {
    if (slot_) spans[*slot_] = kUnknown;
}

}  // namespace platform
