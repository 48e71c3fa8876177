/*
 * Shows the scene in a window through SDL's renderer. A frame fits a box of the device's
 * proportions into the output, has composeFrame fill the list at that size, trims what is hidden
 * and loads the textures, then clears, submits the batches in order and presents. State keeps the
 * SDL renderer, the list and the uploaded textures between frames. The coordinate conversions work
 * out the letterbox again in the window's own units, which on dense displays can differ from
 * output pixels.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/host/assets.h"
#include "platform/host/device.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame.h"
#include "platform/render/texture.h"
#include "platform/ui/walk.h"

namespace platform {
namespace {

/// The largest rectangle of whole pixels and the device's proportions, in the middle of `room`.
Rect letterbox(glm::ivec2 room) {
    const Vec2 zoom = Vec2(room) / Vec2(Device::kSize);
    // The smaller zoom fits both ways: for a device of 540 x 960, a room of 1000 x 960 gives zoom
    // 1 and a corner at (230, 0). The minimum of one pixel keeps a window of no size from giving
    // an empty box, whose mapping could not be inverted.
    const Vec2 size = glm::max(glm::round(Vec2(Device::kSize) * std::min(zoom.x, zoom.y)), Vec2(1));
    const Vec2 corner = glm::floor((Vec2(room) - size) / 2.0f);
    return Rect::between(corner, corner + size);
}

Affine screenToWindowOf(SDL_Window* window) {
    glm::ivec2 room;
    SDL_GetWindowSize(window, &room.x, &room.y);
    const Rect box = letterbox(room);
    // The right-hand mapping applies first: into the box, then along by the box's corner.
    return Affine{.origin = box.min()} * screenToPixels(box.size());
}

SDL_Rect toSdl(Rect rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

}  // namespace

struct Renderer::State {
    /// The graphics card's copy of a texture. It goes with the renderer.
    struct Upload {
        SDL_Texture* texture = nullptr;
        // The Texture::revision() last copied, or -1 before the first copy.
        int revision = -1;
    };

    SDL_Window* window;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    std::unordered_map<const Texture*, Upload> uploads;
    DrawList list;
    /// Those of the frame being drawn.
    std::vector<const Texture*> textures;

    // Creates the copy on first use and refreshes it whenever the revision differs. The copy keeps
    // the size it was created with, so a later revision must have the same width and height.
    SDL_Texture* uploaded(const Texture& texture) {
        const Picture& picture = texture.picture();
        Upload& upload = uploads[&texture];
        if (!upload.texture) {
            upload.texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               picture.width, picture.height);
            SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
        }
        if (upload.revision != texture.revision()) {
            SDL_UpdateTexture(upload.texture, nullptr, picture.pixels.data(),
                              picture.width * static_cast<int>(sizeof(Pixel)));
            upload.revision = texture.revision();
        }
        return upload.texture;
    }

    /// Blacks out the bars around the letterbox `box` of the window's `room`, and fills it with the background.
    void clear(Rect box, glm::ivec2 room) {
        const SDL_Rect viewport = toSdl(box);
        const Pixel background = list.background();
        // The last batch of the previous frame left its clip set, and that would confine the fill
        // below.
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        if (box != Rect::between({0, 0}, Vec2(room))) {
            SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
            SDL_RenderClear(renderer.get());
        }
        // Needed even when the background is hidden, because the batches' positions and clips
        // count from the corner of `box`.
        SDL_RenderSetViewport(renderer.get(), &viewport);
        if (list.backgroundHidden()) return;
        SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, 255);
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer.get(), nullptr);
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    }

    void submit(const DrawList::Batch& batch) {
        constexpr int kStride = sizeof(DrawList::Vertex);
        // SDL reads positions, colours and uvs straight out of the vertices, one stride apart. So
        // the batch must not be empty, and Pixel must keep the layout of SDL_Color.
        const DrawList::Vertex& first = list.verticesOf(batch).front();
        const SDL_Rect clip = toSdl(batch.clip);
        SDL_RenderSetClipRect(renderer.get(), &clip);
        SDL_RenderGeometryRaw(renderer.get(), batch.texture ? uploaded(*batch.texture) : nullptr, &first.position.x,
                              kStride, reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(batch.count), nullptr, 0, 0);
    }
};

Renderer::Renderer(SDL_Window* window) : state_(std::make_unique<State>(State{window})) {
    // SDL looks at this hint while creating the renderer, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    state_->renderer.reset(SDL_CreateRenderer(window, -1, 0));
    if (!state_->renderer) throw StartupError(std::string("cannot draw into the window: ") + SDL_GetError());
}

// Defined here because State is incomplete in the header, and the unique_ptr needs it whole to
// delete it.
Renderer::~Renderer() = default;

void Renderer::draw() {
    glm::ivec2 room{0};
    SDL_GetRendererOutputSize(state_->renderer.get(), &room.x, &room.y);
    const Rect box = letterbox(room);
    composeFrame(state_->list, box.size());
    state_->list.hideOccluded();
    std::vector<const Texture*>& textures = state_->textures;
    textures.clear();
    for (const DrawList::Batch& batch : state_->list.batches()) {
        if (batch.texture) textures.push_back(batch.texture);
    }
    // Comes before the first submit, which reads the pictures. A texture is listed once for each
    // batch that uses it.
    Texture::load(textures);

    state_->clear(box, room);
    for (const DrawList::Batch& batch : state_->list.batches()) state_->submit(batch);
    SDL_RenderPresent(state_->renderer.get());
}

// Undoes the letterbox, then scales from the screen's size to the device's. A point in the bars is
// not clamped and comes out beyond the device's edges.
Vec2 Renderer::windowToDevice(Vec2 point) const {
    return screenToWindowOf(state_->window).inversePoint(point) * Vec2(Device::kSize) / Vec2(Device::screenSize());
}

Rect Renderer::screenToWindow(Rect area) const {
    return screenToWindowOf(state_->window).bounds(area);
}

}  // namespace platform
