#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/service.h"
#include "platform/services/ad_networks.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

namespace standins {

/// Texts in the player's language, by key.
using Texts = std::function<std::string(std::string_view key)>;

/// All three ad networks on this machine, showing samples in the game's own art: a quiet banner, a five-second video
/// that can be closed early, and native ads. Their events come in later frames, and the playtest picks how the
/// next videos end.
class SampleAdNetworks final : public platform::AdNetwork,
                               public platform::VideoUtility,
                               public platform::NativeAds,
                               private platform::Service {
public:
    enum class Outcome {
        Reward,  ///< Watched to the end, unless the player closes it early.
        Skip,    ///< Closed early.
        Fail,    ///< Fails to play.
        NoFill,  ///< Nothing loads.
    };

    static constexpr float kVideoSeconds = 5;
    /// In device pixels, the height of the banner's art.
    static constexpr platform::Vec2 kBannerSize{540, 66};

    explicit SampleAdNetworks(Texts texts);
    ~SampleAdNetworks() override;

    void setOutcome(Outcome outcome) { outcome_ = outcome; }
    [[nodiscard]] Outcome outcome() const { return outcome_; }

    // The first network.
    void initialize(std::string_view appId, std::function<void()> onComplete) override;
    [[nodiscard]] std::unique_ptr<platform::BannerAd> createBanner(std::string_view unitId) override;
    [[nodiscard]] std::shared_ptr<platform::VideoAd> createRewarded(std::string_view unitId) override;
    [[nodiscard]] std::shared_ptr<platform::VideoAd> createInterstitial(std::string_view unitId) override;

    // The second.
    void setCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void load() override;
    [[nodiscard]] bool isPrepared() const override { return prepared_; }
    void play() override;

    // The third.
    void load(int templateIndex, Events events) override;
    /// The ad counts as shown in the frame after the first that drew `view`.
    void watch(int adId, platform::Handle<platform::Node> view) override;

    /// How a video that is shown reports itself.
    struct Viewer {
        std::function<void()> opening;
        std::function<void()> rewarded;  ///< Empty for a video without a reward.
        std::function<void()> closed;
        platform::OnAdMessage failed;
    };
    /// Plays a video by the current outcome. One at a time: a second fails.
    void playVideo(Viewer viewer);

    /// Runs `event` in a frame at least `seconds` of frame time from now, and never in this one.
    void post(std::function<void()> event, double seconds = 0);
    [[nodiscard]] const Texts& texts() const { return texts_; }

private:
    class Screen;
    class DrawWatch;

    void update() override;
    void noteDrawnNativeAds();
    void reportShownNativeAds();

    Texts texts_;
    Outcome outcome_ = Outcome::Reward;

    struct Posted {
        double due;
        std::int64_t frame;
        std::function<void()> event;
    };
    std::vector<Posted> posted_;
    std::unique_ptr<Screen> screen_;

    Callbacks callbacks_;
    bool prepared_ = false;
    bool preparing_ = false;
    int bannersMade_ = 0;
    int nativeLoads_ = 0;

    /// A loaded native ad, until it is shown.
    struct NativeAd {
        int id;
        std::function<void()> shown;
        platform::Handle<platform::Node> view;  ///< Empty until it is watched.
        bool drawn = false;
    };
    std::vector<NativeAd> nativeAds_;
    std::unique_ptr<DrawWatch> drawWatch_;
};

}  // namespace standins
