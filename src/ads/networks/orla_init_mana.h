#pragma once

#include <memory>

#include "ads/networks/vkr_orla_init_ext.h"
#include "platform/scene/component.h"

namespace platform {
struct AdRequest;
}
class BannerOrla;
class InterstitialOrla;
class RewardOrla;

/// Starts the first ad network and hands its account to the banner, the interstitial and the rewarded video.
class OrlaInitMana : public platform::Component {
public:
    // Set by the scene; each may be absent.
    BannerOrla* _BannerOrla = nullptr;
    InterstitialOrla* _InterstitialOrla = nullptr;
    RewardOrla* _RewardOrla = nullptr;
    /// The production account unless the scene gives another.
    std::unique_ptr<VKROrlaInitExt> _VKROrlaInitExt;

    /// Once.
    void Init();

    /// Marks every request as coming from the test device of the settings.
    static void SetTestDevicve(platform::AdRequest& request);

private:
    bool isInit = false;
};
