#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace platform {
class Label;
}

/// A curtain with a fading text, for one user at a time. It blocks the bottom menu.
class LoadBackCanvas : public platform::Component {
public:
    static inline LoadBackCanvas* inst = nullptr;
    ~LoadBackCanvas() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene.
    platform::Label* loadText = nullptr;

    void InitInst() { inst = this; }

    void Open();
    /// Gives the curtain `firstDelayTime` real seconds to show before `func` runs, unless it is already up.
    void Open(float firstDelayTime, std::function<void()> func);
    void Close(bool FastClose);

private:
    void onStart() override;
    void hide();

    bool inUseNow = false;
};
