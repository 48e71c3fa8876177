/*
 * Builds the advertising part of the scene: the network components on one shared node, and the
 * native ad panel on the ads layer. The builders create each component through the stage and then
 * join them by plain pointers, so that AdsMana reaches the two networks and the native entry
 * point. Native ads run through NativeAdMana, which gets two factories for loaders; both kinds of
 * loader fill the same view and report back to the same rotation. The networks must be built
 * first, because the native part looks up AdsMana on the stage.
 */
#include "ads/front/ads_mana.h"
#include "ads/native/native_ad_loader.h"
#include "ads/native/native_ad_mana.h"
#include "ads/native/native_ad_view.h"
#include "ads/native/pim_ad_native_view_ex.h"
#include "ads/native/pim_init_mana.h"
#include "ads/networks/banner_orla.h"
#include "ads/networks/interstitial_orla.h"
#include "ads/networks/orla_init_mana.h"
#include "ads/networks/reward_orla.h"
#include "ads/networks/reward_zeb.h"
#include "ads/networks/zeb_init_mana.h"
#include "platform/services/ad_networks.h"
#include "play/hub/server_bridge.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"

namespace scene {

using namespace platform;

namespace {

// The native panel, in canvas units before its scale.
constexpr Vec2 kPanelSize{420, 150};

// AdsMana holds the two network managers, and each of those holds its own ad formats. The link
// from ServerBridge is put off through stage.later, and its lambda keeps references to the stage
// and to AdsMana, so both must still exist when it runs.
void addNetworks(Stage& stage, Node& node) {
    auto& ads = stage.add<AdsMana>(node);
    auto& first = stage.add<OrlaInitMana>(node);
    auto& second = stage.add<ZEBInitMana>(node);
    ads._OrlaInitMana = &first;
    ads._ZEBInitMana = &second;

    auto& banner = stage.add<BannerOrla>(node);
    banner.setEnabled(false);  // Until the banner is chosen.
    first._BannerOrla = &banner;
    first._RewardOrla = &stage.add<RewardOrla>(node);
    first._InterstitialOrla = &stage.add<InterstitialOrla>(node);

    auto& video = stage.add<RewardZEB>(node);
    video.rewardUtility = VideoUtility::inst;
    second._RewardZEB = &video;

    // The server's reply may come while the title shows.
    stage.later([&stage, &ads] { stage.get<ServerBridge>().adsMana = &ads; });
}

// Fills in both components at once: `looks` gets every part it styles, and `view` shares the
// picture, sponsor and title with it. An ad shown through the view therefore appears in the
// widgets that `looks` holds.
Node& addNativePanel(PimAdNativeViewEx& looks, NativeAdView& view) {
    Node& panel = looks.node();
    // The pivot is the panel's bottom right corner, so the scale set next leaves that corner in
    // place above the tab bar.
    Place::at(Align::BottomRight, {-14, kTabBarHeight + 150}, kPanelSize).pivotedAt({1, 0}).applyTo(panel);
    panel.setScale(PimAdNativeViewEx::scaleAD);

    looks.back = &panel.add<Image>(&sprite("ui/plain"));
    looks.back->setColor(color::kNight);
    looks.back2 = &addImage(panel, "frame", Place::fill(6), sprite("ui/row"));
    Node& picture = addImage(panel, "picture plate", Place::box(12, 12, 150, 126), sprite("ui/icon_frame")).node();
    looks.adImage = &addIcon(picture, "ad picture", Place::fill(6), sprite("ads/native_0"));
    looks.backPR = &addImage(panel, "sponsor plate", Place::box(178, 16, 150, 36), sprite("ui/plain"), color::kGold);
    looks.prText = &addLabel(looks.backPR->node(), "sponsor", Place::fill({8, 2, 8, 2}),
                             text::kStrong.sized(20).tinted(color::kPlum).oneLine());
    // The window is 420 - 178 - 10 = 232 wide and 150 - 62 - 16 = 72 high, the height of the title
    // label inside it. The mask cuts off whatever part of the one-line title reaches beyond it.
    Node& window = addMask(panel, "title window", Place::fill({.left = 178, .top = 62, .right = 10, .bottom = 16}));
    looks.nameText = &addLabel(window, "ad title", Place::box(0, 0, PimAdNativeViewEx::textMaxW, 72),
                               text::kStrong.sized(26).aligned(Align::Left).oneLine());
    view.image = looks.adImage;
    view.sponsor = looks.prText;
    view.title = looks.nameText;
    return panel;
}

// Puts a loader on the given node and turns its three outcomes into calls on the rotation. The
// callbacks hold `rotation` by reference and the loader holds the view's address, so both have to
// outlive the loader.
NativeAdLoader& addLoader(Node& node, int templateIndex, NativeAdView& view, NativeAdMana& rotation) {
    auto& loader = node.add<NativeAdLoader>();
    loader.templateIndex = templateIndex;
    loader.view = &view;
    loader.loadSucceeded = [&rotation] { rotation.loadTuuti(); };
    loader.loadFailed = [&rotation] { rotation.loadSippaiTuuti(); };
    loader.adShown = [&rotation] { rotation.adshown(); };
    return loader;
}

void addNativeAds(Stage& stage, Node& node) {
    auto& entry = stage.add<PimInitMana>(node);
    PimInitMana::inst = &entry;
    auto& rotation = stage.add<NativeAdMana>(node);
    entry._NativeAdPim = &rotation;
    // Needs the AdsMana that addNetworks put on the stage.
    stage.get<AdsMana>()._PimInitMana = &entry;

    Node& panel = addRect(stage.layer(Layer::Ads), "native ad");
    auto& looks = panel.add<PimAdNativeViewEx>();
    auto& view = panel.add<NativeAdView>();
    addNativePanel(looks, view);
    rotation.viweEx = &looks;
    rotation.nativeAdView = &view;
    // The two factories differ only in the template index, 0 here and 1 below. Each adds its
    // loader to the node it is handed, and they capture the view and the rotation by reference
    // because they are called after this function has returned.
    rotation.pimAdNativeObj_pim = [&view, &rotation](Node& copy) -> NativeAdLoader& {
        return addLoader(copy, 0, view, rotation);
    };
    rotation.pimAdNativeObj_apbn = [&view, &rotation](Node& copy) -> NativeAdLoader& {
        return addLoader(copy, 1, view, rotation);
    };
}

}  // namespace

void buildAds(Stage& stage) {
    Node& node = stage.ads.addChild("ads");
    addNetworks(stage, node);
    addNativeAds(stage, node);
}

}  // namespace scene
