/*
 * Draws an image with the disguise's sprite if it has one, else its own, else as a plain
 * rectangle.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/draw_list.h"

namespace platform {
namespace {

Rect largestInside(Rect area, Vec2 shape) {
    // An area of 200 by 100 and a shape of 50 by 50 give zooms 4 and 2; the smaller one yields 100
    // by 100.
    const Vec2 zoom = area.size() / shape;
    const Vec2 half = shape * std::min(zoom.x, zoom.y) / 2.0f;
    return Rect::between(area.center() - half, area.center() + half);
}

}  // namespace

void Image::draw(DrawList& list, const Affine& toPixels, Color tint) const {
    const Sprite* shown = disguise.sprite ? disguise.sprite : sprite_;
    // The alpha is set back, so brightness darkens without making the image transparent.
    const Color color = (tint * disguise.brightness).withAlpha(tint.a);
    if (!shown) {
        list.addRectangle(toPixels, area(), color);
    } else if (shown->border != Sprite::Border{}) {
        list.addNineSlice(toPixels, area(), *shown, color);
    } else {
        list.addSprite(toPixels, keepAspect ? largestInside(area(), shown->size) : area(), *shown, color);
    }
}

}  // namespace platform
