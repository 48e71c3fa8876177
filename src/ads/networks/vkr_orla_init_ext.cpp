/*
 * Starts the ad network's SDK once and tells when requests may go out; the ids come from the
 * settings. The SDK raises a shared flag on success, and the recorded start time serves as the
 * fallback while that flag is down.
 */
#include "ads/networks/vkr_orla_init_ext.h"

#include "foundation/debug/vkr_log.h"
#include "platform/host/settings.h"
#include "platform/services/ad_networks.h"
#include "platform/time/clock.h"

namespace {

constexpr double kLongestInitWait = 5;

}  // namespace

bool VKROrlaInitExt::OrlaInit() {
    if (IsInit) return true;
    const std::string appId = GetAPPID();
    // Leaves IsInit false, so a later call can try again.
    if (appId.empty() || !platform::AdNetwork::inst) return false;

    IsInit = true;
    initRequestedAt = platform::Clock::realTime();
    VKRLog::AD("広告初期化 {}", name());
    platform::AdNetwork::inst->initialize(appId, [done = IsInitSuccess] { *done = true; });
    return true;
}

bool VKROrlaInitExt::isInitSec5() const {
    // IsInit comes first because initRequestedAt is 0 before a start, and the time test alone
    // could then pass.
    return IsInit && platform::Clock::realTime() - initRequestedAt >= kLongestInitWait;
}

std::string VKROrlaInit::GetAPPID() const {
    return platform::Settings::text("ads.app_id");
}

std::string VKROrlaInit::GetBanner() const {
    return platform::Settings::text("ads.banner_id");
}

std::string VKROrlaInit::GetInterstitial() const {
    return platform::Settings::text("ads.interstitial_id");
}

std::string VKROrlaInit::GetReward() const {
    return platform::Settings::text("ads.rewarded_id");
}
