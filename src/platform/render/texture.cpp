#include "platform/render/texture.h"

#include <algorithm>
#include <future>
#include <vector>

#include "platform/host/assets.h"

namespace platform {

const Picture& Texture::picture() const {
    if (!picture_) picture_ = Picture::loadPng(file_);
    if (!picture_) throw StartupError("cannot read the picture " + file_.string());
    return *picture_;
}

void Texture::load(std::span<const Texture* const> textures) {
    std::vector<const Texture*> unread;
    for (const Texture* texture : textures) {
        if (!texture->picture_ && !texture->file_.empty() && std::ranges::find(unread, texture) == unread.end()) {
            unread.push_back(texture);
        }
    }
    if (unread.size() < 2) return;

    std::vector<std::future<std::optional<Picture>>> reads;
    for (const Texture* texture : unread) {
        reads.push_back(std::async(std::launch::async, [&file = texture->file_] { return Picture::loadPng(file); }));
    }
    // A picture that cannot be read is reported by picture(), where it is needed.
    for (std::size_t i = 0; i < unread.size(); ++i) unread[i]->picture_ = reads[i].get();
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
