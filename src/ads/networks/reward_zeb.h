#pragma once

#include <atomic>
#include <mutex>

#include "platform/delegate.h"
#include "platform/scene/component.h"

namespace platform {
class VideoUtility;
}

/// The second network's rewarded video. Unlike the first it does not reload after a video: the front's readiness
/// checks ask for the next one.
class RewardZEB : public platform::Component {
public:
    using Action = platform::Delegate<>;

    /// What the wrapper knows of the network's stock. It only gates loads: whether a video is prepared is always asked
    /// of the network.
    enum class MovieStock { 未初期化, 在庫なし, 在庫読込中, 在庫あり };

    /// Set by the scene; may be missing.
    platform::VideoUtility* rewardUtility = nullptr;

    /// Once: hooks the network's callbacks.
    void Init();
    void Load();
    [[nodiscard]] bool IsLoaded(bool ifNullToLoadStart);
    /// Its callbacks run the actions on the main thread; with nothing prepared, `error` runs at once.
    void Show(Action playBefore, Action play, Action reward, Action close, Action error);

    [[nodiscard]] MovieStock stock() const { return currentMovieStock; }

private:
    struct Actions {
        Action play, reward, close, error;
    };

    /// Once a video has ended, unless a load has begun meanwhile.
    void emptyUnlessLoading();
    void post(Action Actions::*action, bool drop);

    std::mutex lock_;  ///< The network may call back on a thread of its own.
    std::atomic<MovieStock> currentMovieStock = MovieStock::未初期化;
    bool isInit = false;
    Actions actions_;
};
