#pragma once

#include "platform/scene/component.h"

class NativeAdMana;

/// The entry to the native-ad panel for the server's settings and for the game's moments to show it.
class PimInitMana : public platform::Component {
public:
    /// Published by the scene as soon as it is built, since the server's reply may come first.
    static inline PimInitMana* inst = nullptr;
    ~PimInitMana() override {
        if (inst == this) inst = nullptr;
    }

    enum class NativeADActionType { ListClose = 0, OptionOpen = 1, OptionClose = 2, OtherAdStartOn = 3 };

    // Set by the scene.
    NativeAdMana* _NativeAdPim = nullptr;

    /// From the launch `playTimes` on. `pimAndroid` chooses the templates; `plusTime` is added to each show, in
    /// seconds.
    static void SetServerInfo(int playTimes, int pimAndroid, float plusTime);
    static void NativeADAction(NativeADActionType type);
};
