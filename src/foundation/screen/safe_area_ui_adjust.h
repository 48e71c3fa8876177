#pragma once

#include "platform/scene/component.h"
#include "platform/scene/world_values.h"

/// Keeps a panel that is stretched over its canvas inside the screen's safe area and, if asked, below the banner ad.
class SafeAreaUIAdjust : public platform::Component {
public:
    static constexpr float kLeastBannerRoom = 60;

    // The bands that all panels share, in lowered pixels.
    static inline float safeAreaTopH = 0, safeAreaBottomH = 0;
    static inline float adTopH = kLeastBannerRoom;
    static inline float topH = 0;      ///< The safe inset and the banner.
    static inline float topHNoAD = 0;  ///< The safe inset alone.
    static inline float bottomH = 0;
    static inline platform::WorldValues bands{safeAreaTopH, safeAreaBottomH, adTopH, topH, topHNoAD, bottomH};

    // Set by the scene.
    bool isSafeAreaAndAdsRect = false;  ///< The panel makes room for the banner.
    float topHNoADPower = 1;            ///< How much of the top inset it keeps when it does not.

    /// Takes the insets, in lowered pixels, once the screen has been set up.
    static platform::Task SetSafeArea(float top, float bottom);
    /// Makes room for a banner of that height in device pixels, once the screen has been set up. Room is given back
    /// only with the world.
    static void SetAD(float height);

private:
    static platform::Task AsyncSetAD(float height);

    void onFrame() override;

    float temptopHtopHNoADbottomH = 0;  ///< The sum of the bands at the last layout.
};
