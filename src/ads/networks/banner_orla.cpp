/*
 * Takes the banner from start to screen in steps shared between a task and onFrame. The task waits
 * for the network and makes the view; onFrame then loads and shows it, and later passes its height
 * to the UI. isHandleOnAdLoaded carries the progress between them and the network's load event.
 */
#include "ads/networks/banner_orla.h"

#include "ads/networks/orla_init_mana.h"
#include "ads/networks/vkr_orla_init_ext.h"
#include "foundation/debug/vkr_log.h"
#include "foundation/screen/safe_area_ui_adjust.h"
#include "platform/services/ad_networks.h"

void BannerOrla::StartBanner() {
    setEnabled(true);
    run(StartBannerCol());
    IsBannerShow = true;
}

platform::Task BannerOrla::StartBannerCol() {
    // Without an account, or if it fails to start, no view is made and onFrame stays idle.
    if (!_VKROrlaInitExt || !_VKROrlaInitExt->OrlaInit()) co_return;
    co_await platform::until([init = _VKROrlaInitExt] { return init->isReadyToRequest(); });
    RequestBanner();
}

void BannerOrla::RequestBanner() {
    bannerView.reset();
    if (!platform::AdNetwork::inst) return;
    bannerView = platform::AdNetwork::inst->createBanner(_VKROrlaInitExt->GetBanner());
    isHandleOnAdLoaded = kViewMade;
    isCurrentShow = false;
    isLoad = false;
}

void BannerOrla::LoadStart() {
    // One load for each view: RequestBanner clears the flag when it makes a new one.
    if (std::exchange(isLoad, true)) return;
    platform::AdRequest request;
    OrlaInitMana::SetTestDevicve(request);
    request.gender = platform::AdRequest::Gender::Male;
    request.keywords.emplace_back("game");
    request.childDirected = false;
    // A banner that fails is not asked for again in this run.
    bannerView->load(request,
                     {
                         .loaded = [this] { isHandleOnAdLoaded = kLoaded; },
                         .failedToLoad = [](const std::string& message) { VKRLog::AD("バナー失敗 {}", message); },
                         .opening = [] { VKRLog::AD("バナー開く"); },
                         .closed = [] { VKRLog::AD("バナー閉じる"); },
                         .leftApplication = [] { VKRLog::AD("バナーアプリ離脱"); },
                     });
}

void BannerOrla::onFrame() {
    // The load event only sets the stage, and the UI is touched here, on the frame. The exchange
    // succeeds once per load, so the height is reported once.
    if (int loaded = kLoaded; isHandleOnAdLoaded.compare_exchange_strong(loaded, kHeightReported)) {
        SafeAreaUIAdjust::SetAD(bannerView->size().y);
    }
    // Before RequestBanner has made a view, bannerView is null and must not be used below.
    if (isHandleOnAdLoaded == kNoView) return;

    if (isCurrentShow && !IsBannerShow) {
        bannerView->hide();
        isCurrentShow = false;
    } else if (!isCurrentShow && IsBannerShow) {
        LoadStart();
        bannerView->show();
        isCurrentShow = true;
    }
}
