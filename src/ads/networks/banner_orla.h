#pragma once

#include <atomic>
#include <memory>

#include "platform/scene/component.h"
#include "platform/time/task.h"

namespace platform {
class BannerAd;
}
class VKROrlaInitExt;

/// The first network's banner at the top of the screen, for the rest of the run once started. When it has loaded, the
/// top band of the UI grows to its height.
class BannerOrla : public platform::Component {
public:
    /// Set when the network starts.
    VKROrlaInitExt* _VKROrlaInitExt = nullptr;

    /// Enables this component, and asks for the banner once the network is ready.
    void StartBanner();
    [[nodiscard]] bool GetIsShow() const { return isCurrentShow; }

private:
    enum Stage { kNoView, kViewMade, kLoaded, kHeightReported };

    void onFrame() override;
    platform::Task StartBannerCol();
    void RequestBanner();
    void LoadStart();

    std::unique_ptr<platform::BannerAd> bannerView;
    bool isCurrentShow = false;
    bool isLoad = false;
    bool IsBannerShow = false;
    /// Written by the network's events, which may come on another thread.
    std::atomic<int> isHandleOnAdLoaded = kNoView;
};
