/*
 * Asks the native-ad service for one ad and passes the result to the view, then to whoever set the
 * callbacks.
 */
#include "ads/native/native_ad_loader.h"

#include "ads/native/native_ad_view.h"
#include "platform/services/ad_networks.h"

void NativeAdLoader::Load() {
    if (!platform::NativeAds::inst) return;
    // The callbacks hold copies and a handle, not this loader, because NativeAdMana destroys the
    // loader's node when it makes the next one, and a reply may come after that.
    platform::NativeAds::inst->load(templateIndex, {.loaded =
                                                        [view = platform::Handle<NativeAdView>(view),
                                                         done = loadSucceeded](platform::NativeAdContent content) {
                                                            // With the view gone, success is not reported
                                                            // either.
                                                            if (!view) return;
                                                            view->SetAd(std::move(content));
                                                            if (done) done();
                                                        },
                                                    .failedToLoad =
                                                        [failed = loadFailed](const std::string& /*message*/) {
                                                            if (failed) failed();
                                                        },
                                                    .shown = adShown});
}
