/*
 * Checks when a sample native ad reports itself as shown. Each test ties a loaded ad's id to a
 * scene node with watch(), then switches the node on or off and lets frames pass. The report is
 * expected once, and only for the ad that the node holds last.
 */
#include "standins/ad_networks/sample_ad_networks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/scene/node.h"
#include "support/test_world.h"

namespace {

using standins::SampleAdNetworks;

/// The sample network with two native ads loaded, and how often each was reported shown.
struct NativeAds : testing::Test {
    TestWorld world;
    SampleAdNetworks networks{[](std::string_view key) { return std::string(key); }};
    platform::Node& panel = world.root().addChild("panel");
    std::array<int, 2> shown{};
    std::array<int, 2> ids{};

    void SetUp() override {
        // The panel starts inactive, so that watching an ad does not yet put it on screen.
        panel.setActive(false);
        for (std::size_t ad = 0; ad < ids.size(); ++ad) {
            networks.load(0, {.loaded = [this, ad](platform::NativeAdContent content) { ids[ad] = content.id; },
                              .failedToLoad = {},
                              .shown = [this, ad] { ++shown[ad]; }});
        }
        // Loading answers later, and the ids are filled in only then.
        world.wait(1.5);
        ASSERT_NE(ids[0], ids[1]);
    }
};

TEST_F(NativeAds, CountAsShownOnceTheirViewIsOnScreenAndOnlyOnce) {
    networks.watch(ids[0], panel);
    world.wait(1);
    EXPECT_EQ(shown[0], 0);

    panel.setActive(true);
    world.frames(2);
    panel.setActive(false);
    // Showing the panel a second time must not add to the count.
    panel.setActive(true);
    world.wait(1);
    EXPECT_EQ(shown, (std::array{1, 0}));
}

TEST_F(NativeAds, AnotherAdInTheSameViewForgetsTheFirst) {
    networks.watch(ids[0], panel);
    // The later watch() takes over the view, so only the second ad is counted.
    networks.watch(ids[1], panel);
    panel.setActive(true);
    world.frames(2);
    EXPECT_EQ(shown, (std::array{0, 1}));

    // Nor does a view that is gone report its ad.
    networks.load(0, {.loaded = [this](platform::NativeAdContent content) { ids[0] = content.id; },
                      .failedToLoad = {},
                      .shown = [this] { ++shown[0]; }});
    world.wait(1.5);
    platform::Node& gone = world.root().addChild("gone");
    networks.watch(ids[0], gone);
    gone.destroy();
    world.frames(2);
    // The count can be compared with 0 because the earlier ad in this slot was never reported
    // either.
    EXPECT_EQ(shown[0], 0);
}

}  // namespace
