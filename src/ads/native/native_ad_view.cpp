#include "ads/native/native_ad_view.h"

#include "ads/native/native_ad_loader.h"
#include "platform/render/sprite.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

void NativeAdView::Render() {
    if (!ad) return;
    image->setSprite(platform::sprite(ad->image));
    sponsor->setText(ad->sponsor);
    title->setText(ad->title);
}

void NativeAdLoader::Load() {
    if (!platform::NativeAds::inst) return;
    platform::NativeAds::inst->load(
        templateIndex,
        [view = platform::Handle<NativeAdView>(view), done = loadSucceeded](platform::NativeAdContent content) {
            if (!view) return;
            view->SetAd(std::move(content));
            if (done) done();
        },
        [failed = loadFailed](const std::string& /*message*/) {
            if (failed) failed();
        });
}
