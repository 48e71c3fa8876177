#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/render/picture.h"

namespace platform {

/// The system's sheet for sharing a picture and a text with other apps. Each call answers once, in a later frame.
class ShareSheet {
public:
    /// Set by the app.
    static inline ShareSheet* inst = nullptr;

    struct Error {
        std::string message;
    };

    virtual ~ShareSheet() = default;

    /// The screen as it will be drawn next; none when it cannot be taken.
    virtual void takeScreenshot(std::function<void(std::optional<Picture>)> onTaken) = 0;
    /// Without an `image`, shares the text alone.
    virtual void share(const std::string& text, const std::string& url, const std::optional<Picture>& image,
                       std::function<void()> onShared, std::function<void(const Error&)> onError) = 0;
};

}  // namespace platform
