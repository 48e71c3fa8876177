#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/handle.h"

// The three ad networks as their SDKs offer them. Any of their events may come on a thread of the network's own.
namespace platform {

class Node;

/// What a network says when something fails.
using OnAdMessage = std::function<void(const std::string& message)>;

/// What an ad request says about its audience.
struct AdRequest {
    enum class Gender { Unknown, Male, Female };

    std::vector<std::string> testDevices;
    Gender gender = Gender::Unknown;
    std::vector<std::string> keywords;
    bool childDirected = false;
};

/// A video that is loaded once and shown once. A shown ad keeps itself alive until its last event, so its owner may
/// drop it at any time, also inside one of its own events.
class VideoAd {
public:
    struct Events {
        std::function<void()> loaded;
        OnAdMessage failedToLoad;
        std::function<void()> opening;
        OnAdMessage failedToShow;
        /// Only for a rewarded video, and before it closes.
        std::function<void()> rewarded;
        std::function<void()> closed;
    };

    virtual ~VideoAd() = default;

    /// Once; every event of this ad goes to `events`.
    virtual void load(const AdRequest& request, Events events) = 0;
    [[nodiscard]] virtual bool isLoaded() const = 0;
    /// With nothing loaded, fails to show.
    virtual void show() = 0;
};

/// A banner across the top of the screen, as wide as the screen and as tall as the network decides.
class BannerAd {
public:
    struct Events {
        std::function<void()> loaded;
        OnAdMessage failedToLoad;
        std::function<void()> opening;
        std::function<void()> closed;
        std::function<void()> leftApplication;
    };

    virtual ~BannerAd() = default;

    virtual void load(const AdRequest& request, Events events) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    /// In device pixels; zero until it has loaded.
    [[nodiscard]] virtual Vec2 size() const = 0;
};

/// The first network: banners, rewarded videos and interstitials.
class AdNetwork {
public:
    /// Set by the app.
    static inline AdNetwork* inst = nullptr;

    virtual ~AdNetwork() = default;

    /// Calls back once the network is ready, which may be never.
    virtual void initialize(std::string_view appId, std::function<void()> onComplete) = 0;
    [[nodiscard]] virtual std::unique_ptr<BannerAd> createBanner(std::string_view unitId) = 0;
    [[nodiscard]] virtual std::shared_ptr<VideoAd> createRewarded(std::string_view unitId) = 0;
    [[nodiscard]] virtual std::shared_ptr<VideoAd> createInterstitial(std::string_view unitId) = 0;
};

/// The second network's rewarded videos: it holds at most one, prepared ahead.
class VideoUtility {
public:
    /// Set by the app.
    static inline VideoUtility* inst = nullptr;

    struct Callbacks {
        std::function<void()> prepareSuccess;
        OnAdMessage prepareFailure;
        std::function<void()> startPlaying;
        std::function<void()> finishPlaying;
        OnAdMessage failedPlaying;
        std::function<void()> closeAd;
    };

    virtual ~VideoUtility() = default;

    /// Replaces the callbacks of all that follows. Throws when the network cannot take them.
    virtual void setCallbacks(Callbacks callbacks) = 0;
    virtual void load() = 0;
    [[nodiscard]] virtual bool isPrepared() const = 0;
    virtual void play() = 0;
};

/// One native ad, for the game to lay out in its own panel.
struct NativeAdContent {
    int id = 0;         ///< The network's own, for `NativeAds::watch`.
    std::string image;  ///< The name of a sprite.
    std::string sponsor;
    std::string title;
};

/// The third network: native ads in two templates.
class NativeAds {
public:
    /// Set by the app.
    static inline NativeAds* inst = nullptr;

    struct Events {
        std::function<void(NativeAdContent)> loaded;
        OnAdMessage failedToLoad;
        /// At most once per ad, when the view that it was drawn in has been on screen.
        std::function<void()> shown;
    };

    virtual ~NativeAds() = default;

    /// Answers once, in a later frame.
    virtual void load(int templateIndex, Events events) = 0;
    /// The loaded ad `adId` is drawn in `view` from now on, and counts as shown once `view` is. A view holds one ad:
    /// watching another in it forgets the first.
    virtual void watch(int adId, Handle<Node> view) = 0;
};

}  // namespace platform
