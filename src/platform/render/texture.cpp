#include "platform/render/texture.h"

#include "platform/host/assets.h"

namespace platform {

const Picture& Texture::picture() const {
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
        texture->reading_ = std::async(std::launch::async, [&file = texture->file_] { return Picture::loadPng(file); });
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
    return picture_.value();
}

const Texture& Texture::halved() const {
    if (!halved_) halved_ = std::make_unique<Texture>(picture().halved());
    return *halved_;
}

}  // namespace platform
