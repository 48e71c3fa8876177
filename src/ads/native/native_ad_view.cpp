/*
 * Puts the held ad's picture, sponsor and title on the panel and has the service watch the panel's
 * node.
 */
#include "ads/native/native_ad_view.h"

#include "platform/render/sprite.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

void NativeAdView::Render() {
    if (!ad) return;
    image->setSprite(platform::sprite(ad->image));
    sponsor->setText(ad->sponsor);
    title->setText(ad->title);
    if (platform::NativeAds::inst) platform::NativeAds::inst->watch(ad->id, node());
}
