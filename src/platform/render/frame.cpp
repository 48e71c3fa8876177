/*
 * Turns the scene into a DrawList and, on request, into a picture or a PNG. composeFrame takes the
 * sprites in the main camera's view, splits them by draw order, and adds the lower ones, then the
 * canvases, then the rest, so that what is added later lies on top. captureScreen passes such a
 * list to the software rasteriser, and screenshot saves the outcome.
 */
#include "platform/render/frame.h"

#include <algorithm>
#include <span>

#include "platform/host/device.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/rasteriser.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/text/glyph_atlas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/walk.h"

namespace platform {
namespace {

using Sprites = std::span<const SpriteRenderer* const>;

// `camera` may be null only when `sprites` is empty, so the check for that has to come first.
void drawSprites(DrawList& list, const Camera* camera, Sprites sprites) {
    if (sprites.empty()) return;
    const Vec2 eye = camera->node().worldTransform().origin;
    const Vec2 zoom = list.size() / camera->extent();
    // Turns y over and centres the eye: with an extent of 10 x 20 and a target of 500 x 1000, zoom
    // is 50 and the view's (1, 2) lands on (300, 400).
    const Affine viewToPixels{{zoom.x, 0}, {0, -zoom.y}, list.size() / 2.0f};

    // The canvases leave their last clip in the list, and it would cut the sprites drawn above
    // them.
    list.setClip(Rect::between({0, 0}, list.size()));
    for (const SpriteRenderer* renderer : sprites) {
        // Relative to the eye before anything else: high in the tower, a float has little precision to spare.
        Affine toView = renderer->node().worldTransform();
        toView.origin -= eye;
        list.addSprite(viewToPixels * toView, renderer->sprite()->bounds(), *renderer->sprite(), renderer->color());
    }
}

void drawCanvases(DrawList& list) {
    const Affine toPixels = screenToPixels(list.size());
    for (const ShownGraphic& shown : shownGraphics()) {
        const Graphic& graphic = *shown.graphic;
        list.setClip(toPixels.bounds(shown.clip));
        guarded([&] { graphic.draw(list, toPixels * shown.toScreen, graphic.color().withAlpha(shown.alpha)); });
    }
}

}  // namespace

void composeFrame(DrawList& list, Vec2 size) {
    const Camera* camera = Camera::main();
    const Sprites sprites = camera ? SpriteRenderer::within(camera->view()) : Sprites{};
    // A binary search, so `sprites` must be sorted by draw order. One at exactly kAboveCanvases
    // goes above.
    const auto above =
        std::ranges::lower_bound(sprites, SpriteRenderer::kAboveCanvases, {}, &SpriteRenderer::drawOrder);

    GlyphAtlas::shared().trim();
    list.reset(size, camera ? camera->background : kBlack);
    drawSprites(list, camera, {sprites.begin(), above});
    drawCanvases(list);
    drawSprites(list, camera, {above, sprites.end()});
}

Picture captureScreen() {
    DrawList list;
    composeFrame(list, Device::kSize);
    return rasterise(list);
}

bool screenshot(const std::filesystem::path& file) {
    return captureScreen().savePng(file);
}

}  // namespace platform
