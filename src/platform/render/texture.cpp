/*
 * Gets a texture's picture on demand, from a background read that prefetch() or load() started or
 * else straight from the file, and keeps it in picture_. Sizes read from a header, the halved copy
 * and the answers about opaque rows are kept in the same way. Const methods fill these caches
 * without a lock, so a texture is to be asked from one thread at a time.
 */
#include "platform/render/texture.h"

#include <SDL_thread.h>

#include <algorithm>

#include "platform/host/assets.h"

namespace platform {

const Picture& Texture::picture() const {
    // Taking the result empties the future, so after a failed background read this call throws and
    // the next one tries the file itself.
    if (!picture_) picture_ = reading_.valid() ? reading_.get() : Picture::loadPng(file_);
    if (!picture_) throw StartupError("cannot read the picture " + file_.string());
    return *picture_;
}

glm::ivec2 Texture::size() const {
    if (picture_) return {picture_->width, picture_->height};
    if (!size_) size_ = Picture::pngSize(file_);
    if (!size_) throw StartupError("cannot read the picture " + file_.string());
    return *size_;
}

void Texture::prefetch(std::span<const Texture* const> textures) {
    for (const Texture* texture : textures) {
        if (texture->picture_ || texture->reading_.valid() || texture->file_.empty()) continue;
        // The thread borrows file_, so the texture must stay in place meanwhile. As reading_ is
        // declared after file_, it is destroyed first, and that waits for the thread.
        texture->reading_ = std::async(std::launch::async, [&file = texture->file_] {
            std::optional<Picture> picture = Picture::loadPng(file);
            // SDL keeps a failure's text for each thread, and frees it by itself only on threads that it started.
            SDL_TLSCleanup();
            return picture;
        });
    }
}

void Texture::load(std::span<const Texture* const> textures) {
    prefetch(textures);
    // A picture that cannot be read is reported by picture(), where it is needed.
    for (const Texture* texture : textures) {
        if (texture->reading_.valid()) texture->picture_ = texture->reading_.get();
    }
}

Picture& Texture::edit() {
    ++revision_;
    return picture_.value();  // NOLINT(bugprone-unchecked-optional-access): only pictures made here are edited
}

const Texture& Texture::halved() const {
    if (!halved_) halved_ = std::make_unique<Texture>(picture().halved());
    return *halved_;
}

std::optional<glm::vec2> Texture::opaqueRows(Rect texels) const {
    const auto [found, added] = opaqueRows_.try_emplace({texels.x, texels.y, texels.width, texels.height});
    if (!added) return found->second;

    const Picture& page = picture();
    const glm::ivec2 size{page.width, page.height};
    // Only whole texels count: 1.5 to 4.2 gives columns 2 and 3. For 2.3 to 2.8, max would fall
    // below min and is raised to it, which leaves nothing to scan.
    const glm::ivec2 min = glm::clamp(glm::ivec2(glm::ceil(texels.min())), glm::ivec2(0), size);
    const glm::ivec2 max = glm::clamp(glm::ivec2(glm::floor(texels.max())), min, size);
    const std::span<const Pixel> pixels = page.pixels;
    glm::ivec2 longest{0, 0};
    for (int row = min.y, start = min.y; row < max.y && max.x > min.x; ++row) {
        const auto across = pixels.subspan(static_cast<std::size_t>(row) * page.width + min.x, max.x - min.x);
        if (std::ranges::any_of(across, [](Pixel pixel) { return pixel.a < 255; })) {
            start = row + 1;
        } else if (row + 1 - start > longest.y - longest.x) {
            // The end is exclusive, and a tie keeps the upper run: if only row 2 of rows 0 to 4 is
            // see-through, the answer is {0, 2}.
            longest = {start, row + 1};
        }
    }
    if (longest.y > longest.x) found->second = glm::vec2(longest);
    return found->second;
}

}  // namespace platform
