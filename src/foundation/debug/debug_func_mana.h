#pragma once

#include "platform/scene/component.h"

/// Pays the reward for a video.
class VideoRewardListener {
public:
    virtual ~VideoRewardListener() = default;

    virtual void RewardCompletedSuccess(bool directSaiseiComp) = 0;
};

/// The handlers of the debug panel's buttons.
class DebugFuncMana : public platform::Component {
public:
    // Set by the scene.
    static inline VideoRewardListener* listener = nullptr;

    bool isHeroMugenSyutugen = false;

    void BUTTON_Debug_HeroMugenSyutugen() { isHeroMugenSyutugen = !isHeroMugenSyutugen; }

    /// Posts to the server's test endpoint and logs the reply.
    void BUTTON_Debug_NetTest();

    /// With full logging only: asks for the network time.
    void BUTTON_debug_GetTimeTest();
    /// With full logging only: grants the reward as if a video had just ended.
    void BUTTON_debug_DougaHousyuGet();

    // Buttons that have no action.
    void BUTTON_debug_okaneup() {}
    void BUTTON_debug_okaneup2() {}
    void BUTTON_Debug_StartMahouRanmp() {}
    void BUTTON_Debug_NetSetuzokuCheck() {}
    void BUTTON_Debug_BuleBoxStart() {}
};
