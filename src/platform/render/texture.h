#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "platform/render/picture.h"

namespace platform {

/// A picture that triangles are filled from. One from a file is read only when it is first drawn.
class Texture {
public:
    explicit Texture(std::filesystem::path png) : file_(std::move(png)) {}
    explicit Texture(Picture picture) : picture_(std::move(picture)) {}

    /// Empty for a picture that was made in memory.
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    [[nodiscard]] const Picture& picture() const;
    /// Whether picture() is at hand without reading or waiting.
    [[nodiscard]] bool isRead() const { return picture_.has_value(); }
    /// In texels. One from a file takes it from the file's header, without reading the picture.
    [[nodiscard]] glm::ivec2 size() const;

    /// Starts reading the pictures of those that are not read yet, each on a thread of its own, so that a first frame
    /// finds them read. picture() waits for its own.
    static void prefetch(std::span<const Texture* const> textures);
    /// Reads the pictures of those that are not read yet, side by side: a first frame may need several large ones.
    static void load(std::span<const Texture* const> textures);

    /// The picture, to be changed before the texture is next drawn.
    [[nodiscard]] Picture& edit();

    /// Grows with every edit, so that a copy on the graphics card knows when it is stale.
    [[nodiscard]] int revision() const { return revision_; }

    /// The texture at half its size, for drawing it small without sparkle.
    [[nodiscard]] const Texture& halved() const;

    /// The longest run of rows, counted from the top of the picture, that are wholly opaque across `texels`.
    [[nodiscard]] std::optional<glm::vec2> opaqueRows(Rect texels) const;

private:
    std::filesystem::path file_;
    mutable std::optional<Picture> picture_;
    mutable std::future<std::optional<Picture>> reading_;
    mutable std::optional<glm::ivec2> size_;
    mutable std::unique_ptr<Texture> halved_;
    /// By the corners of the texels asked about; a picture that is edited is not asked.
    mutable std::map<std::array<float, 4>, std::optional<glm::vec2>> opaqueRows_;
    int revision_ = 0;
};

}  // namespace platform
