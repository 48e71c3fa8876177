/*
 * Loads one interstitial ahead of time and shows it on demand, at most once a minute by the device
 * clock. Show keeps the caller's actions, and the ad's opening and closing events queue them
 * through UpdateMana. Each ad is used once, so another RequestInterstitial is needed after a show.
 */
#include "ads/networks/interstitial_orla.h"

#include <cmath>

#include "ads/networks/orla_init_mana.h"
#include "ads/networks/vkr_orla_init_ext.h"
#include "foundation/debug/vkr_log.h"
#include "foundation/util/vkr_time.h"
#include "platform/services/ad_networks.h"
#include "play/hub/update_mana.h"

namespace {

constexpr double kLeastSecondsBetween = 60;

}  // namespace

void InterstitialOrla::RequestInterstitial() {
    run(request());
}

platform::Task InterstitialOrla::request() {
    co_await platform::until([this] { return _VKROrlaInitExt && _VKROrlaInitExt->isReadyToRequest(); });
    // Checked after the wait, since several requests may have waited together: the first makes the
    // ad and the rest stop here.
    if (interstitial || !platform::AdNetwork::inst) co_return;
    interstitial = platform::AdNetwork::inst->createInterstitial(_VKROrlaInitExt->GetInterstitial());

    platform::AdRequest adRequest;
    OrlaInitMana::SetTestDevicve(adRequest);
    // This second owner keeps the ad alive through load even if a failure resets the member
    // meanwhile.
    const auto ad = interstitial;
    ad->load(adRequest, {
                            .loaded = [] { VKRLog::AD("インタースティシャル読込完了"); },
                            .failedToLoad =
                                [this, weak = std::weak_ptr(ad)](const std::string& message) {
                                    VKRLog::AD("インタースティシャル読込失敗 {}", message);
                                    // A late failure of an old ad must not drop a newer one. The
                                    // weak pointer keeps the ad's own callback from owning it.
                                    if (interstitial == weak.lock()) interstitial.reset();
                                },
                            .opening =
                                [this] {
                                    if (playAction) UpdateMana::AddMainThreadRunFunction(playAction);
                                },
                            .closed =
                                [this] {
                                    if (closeAction) UpdateMana::AddMainThreadRunFunction(closeAction);
                                    playAction = closeAction = {};
                                },
                        });
}

bool InterstitialOrla::Show(Action playBefore, Action play, Action close) {
    const double now = VKRTime::GetNowTime();
    // The absolute value matters when the clock is set back: an hour back gives 3600, which allows
    // a show, where a negative difference would block it until the clock caught up.
    if (!interstitial || std::abs(now - openTime) < kLeastSecondsBetween || !interstitial->isLoaded()) return false;
    openTime = now;
    if (playBefore) playBefore();
    playAction = std::move(play);
    closeAction = std::move(close);
    // The member is emptied first, which lets the next request make a new ad.
    std::exchange(interstitial, {})->show();
    return true;
}
