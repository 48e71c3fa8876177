#pragma once

#include "platform/ui/button.h"

namespace platform {
class Label;
}

/// A button with a label and a second, "high" look for when it is the selected tab.
class ButtonW : public platform::Button {
public:
    // Set by the scene.
    platform::Label* buttonText = nullptr;
    platform::Label* buttonRtx = nullptr;
    const platform::Sprite* normal = nullptr;
    const platform::Sprite* high = nullptr;

    /// While high, the button does not react.
    void onHigh();
    void offHigh();

    /// Whether the pointer can hit the button at all.
    void onTuch();
    void offTuch();
};
