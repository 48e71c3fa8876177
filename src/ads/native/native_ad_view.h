#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/services/ad_networks.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

/// The native ad that the panel holds, and where it is drawn.
class NativeAdView : public platform::Component {
public:
    // Set by the scene.
    platform::Image* image = nullptr;
    platform::Label* sponsor = nullptr;
    platform::Label* title = nullptr;

    [[nodiscard]] bool IsLoaded() const { return ad.has_value(); }
    /// Keeps the latest until a newer one comes.
    void SetAd(platform::NativeAdContent content) { ad = std::move(content); }
    /// Draws the ad on the panel.
    void Render();

private:
    std::optional<platform::NativeAdContent> ad;
};
