#pragma once

#include "platform/scene/component.h"

namespace platform {
struct Sprite;
}

/// The icons of the message windows.
class IcoGraMana : public platform::Component {
public:
    static inline IcoGraMana* inst = nullptr;
    ~IcoGraMana() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene.
    const platform::Sprite* icoBikkuri = nullptr;  ///< The "!" of a message that names no other.
    const platform::Sprite* icoDougaGetWindow = nullptr;
    const platform::Sprite* icoHoutiCoinWindow = nullptr;
    const platform::Sprite* icoOnInterAdBeforWindow = nullptr;
    const platform::Sprite* icoRedTakarabako = nullptr;

private:
    void onWake() override { inst = this; }
};
