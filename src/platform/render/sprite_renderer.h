#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/render/sprite.h"
#include "platform/render/visual.h"

namespace platform {

/// Shows a sprite in the world, with its pivot at the node.
class SpriteRenderer : public Visual {
public:
    /// Sprites of this draw order and above are drawn over the canvases.
    static constexpr int kAboveCanvases = 10000;

    explicit SpriteRenderer(const Sprite* sprite = nullptr, int drawOrder = 0);
    explicit SpriteRenderer(const Sprite& sprite, int drawOrder = 0) : SpriteRenderer(&sprite, drawOrder) {}

    [[nodiscard]] const Sprite* sprite() const { return sprite_; }
    void setSprite(const Sprite* sprite);
    void setSprite(const Sprite& sprite) { setSprite(&sprite); }

    /// Higher is in front; among equals, the one made later.
    [[nodiscard]] int drawOrder() const { return drawOrder_; }
    void setDrawOrder(int order) { drawOrder_ = order; }

    /// What it covers in the world.
    [[nodiscard]] Rect bounds() const;

    /// Those that show in `view`, back to front. Valid until the next call.
    [[nodiscard]] static std::span<const SpriteRenderer* const> within(Rect view);

private:
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    const Sprite* sprite_;
    int drawOrder_;
    std::uint64_t serial_;
    std::optional<std::size_t> slot_;  ///< In the culling index, while enabled.
};

}  // namespace platform
