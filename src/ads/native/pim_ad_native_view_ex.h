#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace platform {
class Image;
class Label;
class RectTransform;
}  // namespace platform

/// The native-ad panel's looks: it fades in and out, pulses for attention and slides a long title to and fro. It
/// never shows under a language other than Japanese.
class PimAdNativeViewEx : public platform::Component {
public:
    static constexpr float scaleAD = 0.71f;
    /// The widest title that fits, in canvas units.
    static constexpr float textMaxW = 246;

    PimAdNativeViewEx();

    // Set by the scene.
    platform::Label* prText = nullptr;
    platform::Label* nameText = nullptr;
    platform::Image* back2 = nullptr;
    platform::Image* backPR = nullptr;
    platform::Image* back = nullptr;
    platform::Image* adImage = nullptr;

    void setChangeAOn();
    /// Fades out and then runs `action`.
    void setChangeAOff(std::function<void()> action);
    void tempOff();
    void tempOn();
    /// The attention pulse.
    void action();
    void setColorA(float aw);

    /// -1 never shown, 1 shown, 0 hidden.
    [[nodiscard]] int OffOn() const { return offOn; }

private:
    void onWake() override;
    void onFrame() override;

    void pulse();
    void stepFadeOut();
    void endFadeOut();
    void stepFadeIn();
    void stepMarquee();

    bool matomeOn = true;
    int offOn = -1;
    bool on = false, off = false;
    std::function<void()> tofffunc;
    float textInitX = -0.01f;
    float textXXTime = 0, textXXTime2 = 0;
    float time = 0;
};
