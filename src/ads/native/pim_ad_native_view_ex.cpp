/*
 * Animates the native-ad panel as a small state machine. setChangeAOn and setChangeAOff choose a
 * fade through the on and off flags, onFrame advances it, and with neither flag set a long title
 * slides. offOn separately records whether a show is wanted, so the panel can be hidden for the
 * options and brought back by tempOn.
 */
#include "ads/native/pim_ad_native_view_ex.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/host/device.h"
#include "platform/scene/node.h"
#include "platform/scene/rect_transform.h"
#include "platform/text/label.h"
#include "platform/time/clock.h"
#include "platform/time/tween.h"
#include "platform/ui/image.h"

namespace {

// The most of each part's alpha.
constexpr float back2a = 0.7f;
constexpr float backPRa = 1;
constexpr float backa = 0.4f;

// In seconds.
constexpr float kFadeOutSeconds = 2.4f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kMarqueeStep = 0.06f;
/// The fade-out ends when the square of its progress reaches this.
constexpr float kFadeOutEnd = 0.97f;
/// The farthest a long title slides, in canvas units.
constexpr float kMostSlide = 50;
constexpr float kNotRemembered = -0.01f;

}  // namespace

PimAdNativeViewEx::PimAdNativeViewEx() : matomeOn(platform::Device::language() == platform::SystemLanguage::Japanese) {}

void PimAdNativeViewEx::onWake() {
    if (!matomeOn) setEnabled(false);
}

void PimAdNativeViewEx::setChangeAOn() {
    if (!matomeOn || offOn == 1) return;
    offOn = 1;
    on = true;
    off = false;
    time = 0;
    setColorA(0.4f);
    // The node must be active for onFrame to run and carry the fade on.
    node().setActive(true);
    textXXTime = textXXTime2 = 0;
}

void PimAdNativeViewEx::setChangeAOff(std::function<void()> action) {
    if (offOn == 0) return;
    offOn = 0;
    tofffunc = std::move(action);
    on = false;
    off = true;
    setColorA(1);
    time = textXXTime = textXXTime2 = 0;
    // Hidden for the options, the panel runs no frames, so its fade would wait for the next show.
    if (matomeOn && !node().active()) endFadeOut();
}

void PimAdNativeViewEx::tempOff() {
    if (off) {
        off = false;
        node().setActive(false);
        setColorA(1);
    } else if (offOn == 1 && node().active()) {
        node().setActive(false);
    }
}

void PimAdNativeViewEx::tempOn() {
    if (offOn != 1) return;
    // A fade-in that was interrupted is not resumed: the panel comes back at full alpha, without
    // the pulse that ends a fade-in.
    if (std::exchange(on, false)) setColorA(1);
    if (!node().active()) node().setActive(true);
}

void PimAdNativeViewEx::action() {
    if (offOn == 1 && !on && !off) pulse();
}

void PimAdNativeViewEx::pulse() {
    // A pulse still under way would otherwise fight the new one over the scale.
    platform::killTweens(node());
    // Grows to 1.1 * 0.71 = 0.781 in 0.12 seconds, holds for 0.32, then settles back in 0.4.
    platform::tweenScale(node(), 1.1f * scaleAD, 0.12f)
        .then(platform::tweenScale(node(), scaleAD, 0.4f).delay(0.32f))
        .play();
}

void PimAdNativeViewEx::setColorA(float aw) {
    // A long frame can carry the fade-out past its end, where 1 - c * c is negative.
    const float a = std::clamp(aw, 0.0f, 1.0f);
    back2->setAlpha(back2a * a);
    back->setAlpha(backa * a);
    backPR->setAlpha(backPRa * a);
    prText->setAlpha(a);
    nameText->setAlpha(a);
    adImage->setAlpha(a);
}

void PimAdNativeViewEx::onFrame() {
    if (off) {
        stepFadeOut();
    } else if (on) {
        stepFadeIn();
    } else {
        stepMarquee();
    }
}

void PimAdNativeViewEx::stepFadeOut() {
    time += platform::Clock::frameTime();
    const float c = time / kFadeOutSeconds;
    // The square makes the fade slow at first: halfway, at 1.2 seconds, alpha is still 0.75. The
    // end comes at about 2.36 seconds.
    setColorA(1 - c * c);
    if (c * c < kFadeOutEnd) return;
    endFadeOut();
}

void PimAdNativeViewEx::endFadeOut() {
    off = false;
    node().setActive(false);
    setColorA(1);
    // The callback is taken out before it runs, so it runs once and may itself set another.
    if (const auto done = std::exchange(tofffunc, {})) done();
}

void PimAdNativeViewEx::stepFadeIn() {
    // Until the picture is there, time stands still and the panel stays at its starting alpha.
    if (!adImage->sprite()) return;
    time += platform::Clock::frameTime();
    const float c = time / kFadeInSeconds;
    if (c < 1) {
        // Rises from 0.4 to 1, so 0.1 seconds in, alpha is 0.7.
        setColorA(0.4f + 0.6f * c);
        return;
    }
    on = false;
    setColorA(1);
    pulse();
}

void PimAdNativeViewEx::stepMarquee() {
    textXXTime2 += platform::Clock::frameTime();
    if (textXXTime2 <= kMarqueeStep) return;

    platform::RectTransform& title = nameText->node().rect();
    if (const float w = nameText->preferredWidth(); w > textMaxW) {
        // A title 266 wide slides 266 - 246 + 2 = 22 units; from 294 on, the slide stays at 50. k
        // makes longer slides slightly faster, from about 0.85 up to 1.
        const float d = std::min(w - textMaxW + 2, kMostSlide);
        // Remembered only once, because later the position already includes the slide.
        if (textInitX == kNotRemembered) textInitX = title.anchoredPosition().x;
        const float k = 0.85f + 0.15f * d / kMostSlide;
        float s = std::sin(k * 1.2f * textXXTime);
        // Only the negative half of the sine moves the title, to the left and back. In the other
        // half the time is added twice, so the rest lasts half as long as the slide.
        if (s > 0) {
            s = 0;  // A rest between slides.
            textXXTime += textXXTime2;
        }
        title.setAnchoredPosition({textInitX + d * s, title.anchoredPosition().y});
        textXXTime += textXXTime2;
    } else if (textInitX != kNotRemembered) {
        // A title that fits goes back to where an earlier, longer one began.
        title.setAnchoredPosition({textInitX, title.anchoredPosition().y});
    }
    textXXTime2 = 0;
}
