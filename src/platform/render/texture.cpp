#include "platform/render/texture.h"

#include "platform/host/assets.h"

namespace platform {

const Picture& Texture::picture() const {
    if (!picture_) picture_ = Picture::loadPng(file_);
    if (!picture_) throw StartupError("cannot read the picture " + file_.string());
    return *picture_;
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
