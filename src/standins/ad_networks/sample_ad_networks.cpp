/*
 * Plays the part of the ad networks inside the game, with banners, native ads and videos drawn
 * from local sprites. Loads and failures are posted to a queue that update() works off in a later
 * frame, so their callbacks do not come from inside the caller's own call. The videos of both
 * networks meet in playVideo, which owns the one Screen; update() steps it and removes it at its
 * end. A native ad passes through load, watch, a check at the end of the frame and a report in a
 * later update. outcome_ decides how video and native loads turn out.
 */
#include "standins/ad_networks/sample_ad_networks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/time/clock.h"
#include "platform/ui/build.h"

namespace standins {
namespace {

using namespace platform;

// Canvas units to a device pixel: the canvas is 800 across a screen of 540.
constexpr float kUnitsPerPixel = Canvas::kWidth / 540;
// In front of the game's own canvases, which stay below 10.
constexpr int kBannerOrder = 5;
constexpr int kVideoOrder = 40;

// In seconds of frame time.
constexpr double kInitializeTime = 1;
constexpr double kLoadTime = 1;
constexpr double kSkipAfter = 2;
constexpr double kCloseAfterEnd = 0.5;

/// Loaded native ads that wait to be drawn.
constexpr std::size_t kKeptNativeAds = 4;

constexpr Color kLight = Color::rgb(0xfdf0d0);

/// The banners, in turn.
constexpr std::array kBannerTexts{"魔法薬のお店", "気球で谷めぐり"};
/// The native ads: a bakery and a smithy, each with a few titles.
constexpr std::array<std::array<const char*, 2>, 2> kNativeTitles{{
    {"焼きたてパイの店", "早起きのパン屋"},
    {"鍛冶屋の大売り出し", "剣も盾も研ぎ直します"},
}};

std::string filled(const Texts& texts, std::string_view key, int number) {
    std::string text = texts(key);
    if (const auto at = text.find("[0]"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

/// A ready or a loading video of the first network. Its queued events hold it, so it lives until the last of them.
class SampleVideoAd final : public VideoAd, public std::enable_shared_from_this<SampleVideoAd> {
public:
    SampleVideoAd(SampleAdNetworks& networks, bool rewarded) : networks_(networks), rewarded_(rewarded) {}

    void load(const AdRequest& /*request*/, Events events) override {
        // A repeated call is dropped together with its events, so the first caller's callbacks
        // stay in force until the video is shown or its load fails.
        if (loading_ || loaded_) return;
        events_ = std::move(events);
        loading_ = true;
        networks_.post(
            [self = shared_from_this()] {
                // Cleared before the callbacks, so that a failedToLoad handler can call load again
                // at once.
                self->loading_ = false;
                if (self->networks_.outcome() == SampleAdNetworks::Outcome::NoFill) {
                    if (self->events_.failedToLoad) self->events_.failedToLoad("No fill");
                    return;
                }
                self->loaded_ = true;
                if (self->events_.loaded) self->events_.loaded();
            },
            kLoadTime);
    }

    [[nodiscard]] bool isLoaded() const override { return loaded_; }

    void show() override {
        auto self = shared_from_this();
        // One load is good for one show: the flag is used up here, and a second show without a new
        // load ends in failedToShow.
        if (!std::exchange(loaded_, false)) {
            networks_.post([self] {
                if (self->events_.failedToShow) self->events_.failedToShow("Not loaded");
            });
            return;
        }
        // The closures hold the ad, so it stays alive while the video is on screen even if its
        // owner lets go. An interstitial passes an empty `rewarded`, which the screen skips.
        networks_.playVideo({
            .opening = [self] { self->fire(self->events_.opening); },
            .rewarded = rewarded_ ? std::function<void()>([self] { self->fire(self->events_.rewarded); })
                                  : std::function<void()>(),
            .closed = [self] { self->fire(self->events_.closed); },
            .failed =
                [self](const std::string& message) {
                    if (self->events_.failedToShow) self->events_.failedToShow(message);
                },
        });
    }

private:
    void fire(const std::function<void()>& event) const {
        if (event) event();
    }

    SampleAdNetworks& networks_;
    bool rewarded_;
    Events events_;
    bool loading_ = false;
    bool loaded_ = false;
};

/// Shows only once it is both loaded and wanted.
class SampleBanner final : public BannerAd {
public:
    SampleBanner(SampleAdNetworks& networks, int turn) : networks_(networks), turn_(turn) {}
    ~SampleBanner() override {
        if (view_) view_->node().destroy();
    }

    void load(const AdRequest& /*request*/, Events events) override {
        // Only the first call loads; later ones are ignored along with their events.
        if (std::exchange(loadAsked_, true)) return;
        // The banner has a single owner, so the event cannot keep it alive as a video's does. The
        // weak pointer expires with the banner, and the event then does nothing. The outcome is
        // not asked, so a banner loads even under NoFill.
        networks_.post(
            [this, alive = std::weak_ptr<bool>(alive_), events = std::move(events)] {
                if (alive.expired()) return;
                loaded_ = true;
                refresh();
                if (events.loaded) events.loaded();
            },
            kLoadTime);
    }

    void show() override {
        wanted_ = true;
        refresh();
    }

    void hide() override {
        wanted_ = false;
        refresh();
    }

    // Zero until loaded; afterwards the full size, even while the banner is hidden.
    [[nodiscard]] Vec2 size() const override { return loaded_ ? SampleAdNetworks::kBannerSize : Vec2{0}; }

private:
    void refresh() {
        // Built as soon as both conditions hold, whichever of the load and show() comes last.
        // After that the same view is switched on and off.
        if (!view_ && wanted_ && loaded_) build();
        if (view_) view_->node().setActive(wanted_ && loaded_);
    }

    void build() {
        Canvas& canvas = addCanvas(World::current().root(), "sample banner", kBannerOrder);
        view_ = canvas;
        Node& band = addImage(canvas.node(), "banner", Place::top(SampleAdNetworks::kBannerSize.y * kUnitsPerPixel),
                              sprite("ads/banner"))
                         .node();
        const TextStyle style{.size = 30, .minSize = 18, .color = kLight, .bold = true, .wrap = false};
        const std::string text = networks_.texts()(kBannerTexts[static_cast<std::size_t>(turn_) % kBannerTexts.size()]);
        addLabel(band, "banner text", Place::fill({.left = 130 * kUnitsPerPixel, .right = 100 * kUnitsPerPixel}), style,
                 text);
    }

    SampleAdNetworks& networks_;
    int turn_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool loadAsked_ = false;
    bool loaded_ = false;
    bool wanted_ = false;
    Handle<Canvas> view_;
};

}  // namespace

/// The video on screen: it keeps all input, counts down from five and can be closed at any time.
class SampleAdNetworks::Screen {
public:
    Screen(const Texts& texts, Viewer viewer, Outcome outcome)
        : texts_(texts), viewer_(std::move(viewer)), outcome_(outcome) {
        Canvas& canvas = addCanvas(World::current().root(), "sample video", kVideoOrder);
        view_ = canvas;
        Node& node = canvas.node();
        addPanel(node, "video veil", Place::fill(), Color::rgb(0x120e1f));
        Node& video =
            addImage(node, "video", Place::center(Vec2{480, 360} * kUnitsPerPixel, {0, 40}), sprite("ads/video"))
                .node();
        countdown_ = &addLabel(video, "video countdown", Place::bottom(60 * kUnitsPerPixel, {.left = 20, .right = 20}),
                               {.size = 32, .minSize = 20, .color = kLight, .bold = true, .wrap = false});
        addLabel(node, "video notice", Place::center({700, 60}, {0, -330}),
                 {.size = 26, .minSize = 18, .color = Color::rgb(0xb0abc9), .wrap = false},
                 texts_("動画広告のサンプルです"));

        Button& close =
            addButton(node, "close video", Place::at(Align::TopRight, {-24, -24}, {84, 84}), "ui/button/slate");
        addIcon(close.node(), "cross", Place::center({44, 44}, {0, 3}), sprite("ui/close"));
        // The click just sets a flag. The closing happens in step(), so the screen is not
        // destroyed while its own button is being handled.
        close.onClick = [this] { closing_ = true; };
        Input::capture(node);
        showCountdown();
    }

    ~Screen() {
        if (view_) view_->node().destroy();
    }

    /// False once the video has ended and reported it.
    bool step(float seconds) {
        // The first step reports the opening and adds no time, so a long frame before it does not
        // shorten the countdown.
        if (!opened_) {
            opened_ = true;
            if (viewer_.opening) viewer_.opening();
            return true;
        }
        played_ += seconds;
        if (outcome_ == Outcome::Skip && played_ >= kSkipAfter) closing_ = true;
        // Comes at most once. If the close button was clicked by the frame in which the video
        // reaches its end, the close wins and no reward follows.
        if (!rewarded_ && played_ >= kVideoSeconds && !closing_) {
            rewarded_ = true;
            if (viewer_.rewarded) viewer_.rewarded();
        }
        showCountdown();
        // A video that nobody closes stays for half a second after its end, which leaves time to
        // show the thanks.
        if (closing_ || played_ >= kVideoSeconds + kCloseAfterEnd) {
            if (viewer_.closed) viewer_.closed();
            return false;
        }
        return true;
    }

private:
    void showCountdown() {
        // Rounded up, so 3.8 seconds left read as 4, and the thanks appear only when nothing is
        // left.
        const int left = static_cast<int>(std::ceil(std::max(0.0, kVideoSeconds - played_)));
        countdown_->setText(left > 0 ? filled(texts_, "あと[0]秒", left) : texts_("ご覧いただきありがとうございます"));
    }

    const Texts& texts_;
    Viewer viewer_;
    Outcome outcome_;
    Handle<Canvas> view_;
    Label* countdown_ = nullptr;
    double played_ = 0;
    bool opened_ = false;
    bool rewarded_ = false;
    bool closing_ = false;
};

/// Looks at the watched native ads just before the frame is drawn.
class SampleAdNetworks::DrawWatch final : private Service {
public:
    // The network itself registers for Phase::Answers, so a check in Phase::End needs a service of
    // its own.
    explicit DrawWatch(SampleAdNetworks& networks) : Service(Phase::End), networks_(networks) {}

private:
    void update() override { networks_.noteDrawnNativeAds(); }

    SampleAdNetworks& networks_;
};

SampleAdNetworks::SampleAdNetworks(Texts texts)
    : Service(Phase::Answers), texts_(std::move(texts)), drawWatch_(std::make_unique<DrawWatch>(*this)) {
    AdNetwork::inst = this;
    VideoUtility::inst = this;
    NativeAds::inst = this;
}

SampleAdNetworks::~SampleAdNetworks() {
    // Each pointer is cleared only if it still names this object, so a successor that has
    // registered meanwhile keeps its place.
    if (AdNetwork::inst == this) AdNetwork::inst = nullptr;
    if (VideoUtility::inst == this) VideoUtility::inst = nullptr;
    if (NativeAds::inst == this) NativeAds::inst = nullptr;
}

void SampleAdNetworks::initialize(std::string_view appId, std::function<void()> onComplete) {
    Log::line(fmt::format("sample ads: starting for {}", appId));
    post(std::move(onComplete), kInitializeTime);
}

std::unique_ptr<BannerAd> SampleAdNetworks::createBanner(std::string_view /*unitId*/) {
    return std::make_unique<SampleBanner>(*this, bannersMade_++);
}

std::shared_ptr<VideoAd> SampleAdNetworks::createRewarded(std::string_view /*unitId*/) {
    return std::make_shared<SampleVideoAd>(*this, true);
}

std::shared_ptr<VideoAd> SampleAdNetworks::createInterstitial(std::string_view /*unitId*/) {
    return std::make_shared<SampleVideoAd>(*this, false);
}

void SampleAdNetworks::load() {
    // An ad that is ready or on its way is kept. play() uses it up, and a load after that prepares
    // the next.
    if (prepared_ || preparing_) return;
    preparing_ = true;
    post(
        [this] {
            preparing_ = false;
            if (outcome_ == Outcome::NoFill) {
                if (callbacks_.prepareFailure) callbacks_.prepareFailure("No fill");
                return;
            }
            prepared_ = true;
            if (callbacks_.prepareSuccess) callbacks_.prepareSuccess();
        },
        kLoadTime);
}

void SampleAdNetworks::play() {
    if (!std::exchange(prepared_, false)) {
        post([this] {
            if (callbacks_.failedPlaying) callbacks_.failedPlaying("Nothing is prepared");
        });
        return;
    }
    // The callbacks are looked up when each event comes, as the network's own would be.
    const auto call = [this](std::function<void()> Callbacks::*callback) {
        return [this, callback] {
            if (callbacks_.*callback) (callbacks_.*callback)();
        };
    };
    // finishPlaying comes only for a video played to its end, closeAd also for one that was closed
    // early.
    playVideo({.opening = call(&Callbacks::startPlaying),
               .rewarded = call(&Callbacks::finishPlaying),
               .closed = call(&Callbacks::closeAd),
               .failed = [this](const std::string& message) {
                   if (callbacks_.failedPlaying) callbacks_.failedPlaying(message);
               }});
}

void SampleAdNetworks::load(int templateIndex, Events events) {
    // An index outside the two kinds moves to the nearer one: -1 becomes 0 and 5 becomes 1.
    const auto kind = static_cast<std::size_t>(std::clamp(templateIndex, 0, 1));
    const int id = ++nativeLoads_;
    // Odd ids get the first title and even ids the second. Both kinds share the counter, and a
    // load that fails uses up its id too.
    const auto turn = static_cast<std::size_t>(id - 1) % kNativeTitles[kind].size();
    post(
        [this, kind, turn, id, events = std::move(events)] {
            if (outcome_ == Outcome::NoFill) {
                if (events.failedToLoad) events.failedToLoad("No fill");
                return;
            }
            // Ads that were never drawn are forgotten after a few newer ones.
            if (nativeAds_.size() >= kKeptNativeAds) nativeAds_.erase(nativeAds_.begin());
            // Recorded before `loaded` is called, so a handler that calls watch at once finds the
            // ad.
            nativeAds_.push_back({.id = id, .shown = events.shown, .view = {}});
            if (events.loaded)
                events.loaded({.id = id,
                               .image = fmt::format("ads/native_{}", kind),
                               .sponsor = texts_("広告・サンプル"),
                               .title = texts_(kNativeTitles[kind][turn])});
        },
        kLoadTime);
}

void SampleAdNetworks::watch(int adId, Handle<Node> view) {
    for (NativeAd& ad : nativeAds_) {
        // A view shows one ad at a time, so the ad that had it before loses it together with its
        // drawn mark. This must come before the next line: watching the same ad again in the same
        // view first clears it, then binds it anew.
        if (ad.view == view) ad = {.id = ad.id, .shown = std::move(ad.shown), .view = {}};
        if (ad.id == adId) ad.view = view;
    }
}

void SampleAdNetworks::noteDrawnNativeAds() {
    // The mark stays once set, so an ad that is hidden right after being drawn is still reported.
    for (NativeAd& ad : nativeAds_) ad.drawn = ad.drawn || (ad.view && ad.view->activeInTree());
}

void SampleAdNetworks::reportShownNativeAds() {
    // The events are moved out and their ads erased before any handler runs, since a handler may
    // call watch, which goes through the same list. The erasing also keeps an ad from being
    // reported twice.
    std::vector<std::function<void()>> shown;
    std::erase_if(nativeAds_, [&shown](NativeAd& ad) {
        if (!ad.drawn) return false;
        shown.push_back(std::move(ad.shown));
        return true;
    });
    for (const auto& event : shown) {
        if (event) guarded(event);
    }
}

void SampleAdNetworks::playVideo(Viewer viewer) {
    // One video at a time: a request during another one fails, as does every request under
    // Outcome::Fail. Of the viewer's events, only `failed` then comes.
    if (screen_ || outcome_ == Outcome::Fail) {
        post([failed = std::move(viewer.failed)] {
            if (failed) failed("The video cannot be played");
        });
        return;
    }
    screen_ = std::make_unique<Screen>(texts_, std::move(viewer), outcome_);
}

void SampleAdNetworks::post(std::function<void()> event, double seconds) {
    // The frame is kept beside the due time, so that an event without a delay still waits for a
    // later frame.
    posted_.push_back({Clock::time() + seconds, Clock::frameCount(), std::move(event)});
}

void SampleAdNetworks::update() {
    if (screen_ && !screen_->step(Clock::frameTime())) screen_.reset();

    // An event may post others, which wait for their own turn.
    std::vector<std::function<void()>> due;
    // Due events run in the order in which they were posted, not by due time. One posted in frame
    // 10 at time 4 with a delay of 1 runs in the first update after that frame whose time has
    // reached 5.
    std::erase_if(posted_, [&due](Posted& posted) {
        if (posted.frame >= Clock::frameCount() || posted.due > Clock::time()) return false;
        due.push_back(std::move(posted.event));
        return true;
    });
    for (const auto& event : due) guarded(event);
    reportShownNativeAds();
}

}  // namespace standins
