#include <memory>
#include <utility>

#include "ads/networks/reward_orla.h"
#include "ads/networks/vkr_orla_init_ext.h"
#include "platform/host/device.h"
#include "platform/scene/node.h"
#include "platform/scene/rect_transform.h"
#include "platform/services/ad_networks.h"
#include "support/running_game.h"
#include "support/test_world.h"

namespace {

using platform::Vec2;

/// An account of the first network that needs no settings.
struct TestAccount final : VKROrlaInitExt {
    [[nodiscard]] std::string name() const override { return "test"; }
    [[nodiscard]] std::string GetAPPID() const override { return "app"; }
    [[nodiscard]] std::string GetBanner() const override { return "banner"; }
    [[nodiscard]] std::string GetInterstitial() const override { return "interstitial"; }
    [[nodiscard]] std::string GetReward() const override { return "rewarded"; }
};

/// A first network that never says it is ready, whose videos fail to load at once, and whose banners are of the given
/// height and load at once. Anything else it leaves to `rest`.
struct TestNetwork final : platform::AdNetwork {
    struct FailingVideo final : platform::VideoAd {
        void load(const platform::AdRequest&, Events events) override { events.failedToLoad("no fill"); }
        [[nodiscard]] bool isLoaded() const override { return false; }
        void show() override {}
    };
    struct Banner final : platform::BannerAd {
        float height;
        explicit Banner(float h) : height(h) {}
        void load(const platform::AdRequest&, Events events) override { events.loaded(); }
        void show() override {}
        void hide() override {}
        [[nodiscard]] Vec2 size() const override { return {540, height}; }
    };

    platform::AdNetwork* rest = nullptr;
    float bannerHeight = 66;
    int videosMade = 0;

    void initialize(std::string_view, std::function<void()> onComplete) override {
        if (rest) onComplete();
    }
    std::unique_ptr<platform::BannerAd> createBanner(std::string_view) override {
        return std::make_unique<Banner>(bannerHeight);
    }
    std::shared_ptr<platform::VideoAd> createRewarded(std::string_view unitId) override {
        ++videosMade;
        return rest ? rest->createRewarded(unitId) : std::make_shared<FailingVideo>();
    }
    std::shared_ptr<platform::VideoAd> createInterstitial(std::string_view unitId) override {
        return rest->createInterstitial(unitId);
    }
};

TEST(RewardOrla, WhileAdsCannotBeRequestedEveryReadinessCheckSharesOneWaiter) {
    TestWorld world;
    TestNetwork network;
    platform::AdNetwork::inst = &network;
    TestAccount account;
    auto& video = world.root().addChild("video").add<RewardOrla>();
    video._VKROrlaInitExt = &account;
    world.frames();
    ASSERT_TRUE(account.OrlaInit());

    for (int check = 0; check < 50; ++check) {
        EXPECT_FALSE(video.IsLoaded(true));
        world.frames();
    }
    EXPECT_EQ(network.videosMade, 0);
    // The network never answers, so requests begin after five seconds, and each fails at once.
    world.wait(5);
    EXPECT_EQ(network.videosMade, 1);
    platform::AdNetwork::inst = nullptr;
}

class Banner : public RunningGame {
protected:
    /// Where a part of the HUD begins, in device pixels from the top of the screen.
    float topOf(std::string_view name) {
        const glm::vec2 screen = platform::Device::screenSize();
        const float fromTop = screen.y - game.world().root().find(name)->rect().world().max().y;
        return fromTop * static_cast<float>(platform::Device::kSize.x) / screen.x;
    }

    /// Plays for `seconds` with banners of `height` pixels.
    void playWithBanners(float height, double seconds = 10) {
        network.bannerHeight = height;
        run("launch");
        network.rest = platform::AdNetwork::inst;
        platform::AdNetwork::inst = &network;
        run("wait 2.3\n tap 270 500\n wait " + std::to_string(seconds));
    }

    TestNetwork network;
};

TEST_F(Banner, OneOfItsBandsHeightLeavesTheHudWhereItIs) {
    playWithBanners(66);
    EXPECT_NEAR(topOf("top bar"), 66, 1);
}

TEST_F(Banner, ATallerOneMovesTheHudDown) {
    playWithBanners(100);
    EXPECT_NEAR(topOf("top bar"), 100, 1);
    // What hangs under the bar keeps its distance, in device pixels, and the band still reaches the screen's top.
    for (const auto& [name, belowBar] : {std::pair{"left-top buttons", 98.5f}, {"battle timer", 93.2f}})
        EXPECT_NEAR(topOf(name) - topOf("top bar"), belowBar, 1) << name;
    EXPECT_LE(topOf("banner band"), 0);
}

TEST_F(Banner, TheServersReplyWhileTheTitleShowsStartsItWithoutWaitingForPlay) {
    // Without the reply, the ads would start six seconds into play.
    playWithBanners(100, 1);
    EXPECT_NEAR(topOf("top bar"), 100, 1);
}

}  // namespace
