/*
 * Creates and starts one network account and lends it to the ad components that the scene has
 * attached.
 */
#include "ads/networks/orla_init_mana.h"

#include "ads/networks/banner_orla.h"
#include "ads/networks/interstitial_orla.h"
#include "ads/networks/reward_orla.h"
#include "platform/host/settings.h"
#include "platform/services/ad_networks.h"

void OrlaInitMana::Init() {
    if (isInit) return;
    isInit = true;
    if (!_VKROrlaInitExt) _VKROrlaInitExt = std::make_unique<VKROrlaInit>();
    _VKROrlaInitExt->OrlaInit();
    // The components get plain pointers while ownership stays here, so the account must outlive
    // their use of it. BannerOrla gives up without one, so Init has to run before StartBanner.
    if (_BannerOrla) _BannerOrla->_VKROrlaInitExt = _VKROrlaInitExt.get();
    if (_InterstitialOrla) _InterstitialOrla->_VKROrlaInitExt = _VKROrlaInitExt.get();
    if (_RewardOrla) _RewardOrla->_VKROrlaInitExt = _VKROrlaInitExt.get();
}

void OrlaInitMana::SetTestDevicve(platform::AdRequest& request) {
    if (const std::string& device = platform::Settings::text("ads.test_device"); !device.empty()) {
        request.testDevices.push_back(device);
    }
}
