#pragma once

#include <memory>

#include "platform/delegate.h"
#include "platform/scene/component.h"
#include "platform/time/task.h"

namespace platform {
class VideoAd;
}
class VKROrlaInitExt;

/// The first network's interstitial, kept ready for use: nothing in the game asks for one yet.
class InterstitialOrla : public platform::Component {
public:
    using Action = platform::Delegate<>;

    /// Set when the network starts.
    VKROrlaInitExt* _VKROrlaInitExt = nullptr;

    void RequestInterstitial();
    /// False when none is loaded, or one was shown less than a minute ago.
    bool Show(Action playBefore, Action play, Action close);

private:
    platform::Task request();

    std::shared_ptr<platform::VideoAd> interstitial;
    /// Device-clock unix seconds of the last show; 0 for never.
    double openTime = 0;
    Action playAction, closeAction;
};
