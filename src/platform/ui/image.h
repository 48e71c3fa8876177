#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

/// Fills its rectangle with a sprite, as a nine-slice if that has a border, or without one with plain colour.
class Image : public Graphic {
public:
    /// How a button changes its image for a while, leaving the image's own sprite and colour alone.
    struct Disguise {
        const Sprite* sprite = nullptr;
        float brightness = 1;
    };

    explicit Image(const Sprite* sprite = nullptr) : sprite_(sprite) {}
    explicit Image(const Sprite& sprite) : sprite_(&sprite) {}

    /// Centres a sprite without a border at its own proportions, instead of stretching it.
    bool keepAspect = false;
    Disguise disguise;

    [[nodiscard]] const Sprite* sprite() const { return sprite_; }
    void setSprite(const Sprite* sprite) { sprite_ = sprite; }
    void setSprite(const Sprite& sprite) { sprite_ = &sprite; }

    void draw(DrawList& list, const Affine& toPixels, Color tint) const override;

private:
    const Sprite* sprite_;
};

}  // namespace platform
