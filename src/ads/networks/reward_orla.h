#pragma once

#include <memory>
#include <mutex>

#include "platform/delegate.h"
#include "platform/scene/component.h"
#include "platform/time/task.h"

namespace platform {
class VideoAd;
}
class VKROrlaInitExt;

/// The first network's rewarded video. It holds one ad at a time, drops it when it is shown, and loads the next as
/// soon as a video has been watched.
class RewardOrla : public platform::Component {
public:
    using Action = platform::Delegate<>;

    /// Set when the network starts.
    VKROrlaInitExt* _VKROrlaInitExt = nullptr;

    /// Creates and loads an ad once the network is ready, unless one is held or already waited for.
    void CreateAndLoadRewardedAd();
    /// Without an ad, false, after starting a load if `ifNullToLoadStart`.
    [[nodiscard]] bool IsLoaded(bool ifNullToLoadStart);
    /// Its events run the actions on the main thread; with nothing loaded, `error` runs at once.
    void Show(Action playBefore, Action play, Action reward, Action close, Action error);

private:
    /// One ad with the actions of its showing. Its events reach only it, so that a load which fails while
    /// another ad plays leaves that one alone.
    struct Video {
        Action play, reward, close, error;
    };

    platform::Task createAndLoad();
    void hookAndLoad();
    /// Forgets `video` if it is still the one held.
    void drop(const std::shared_ptr<Video>& video);
    static void post(const Action& action);

    std::mutex lock_;  ///< The network's events may come on a thread of its own.
    std::shared_ptr<platform::VideoAd> rewardedAd;
    std::shared_ptr<Video> current_;
    bool waitingToCreate_ = false;

    // For the log only.
    int errorTimes = 0, createTimes = 0, openTimes = 0, rewardTimes = 0;
};
