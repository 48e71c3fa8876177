/*
 * Raises and drops the loading curtain, where `inUseNow` stays set until `hide`, so a slow close
 * still counts as in use while its text fades.
 */
#include "screens/framework/load_back_canvas.h"

#include "foundation/text/l.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/time/tween.h"

namespace {

constexpr float kFadeIn = 0.2f;
constexpr float kFadeOut = 0.15f;

}  // namespace

void LoadBackCanvas::Open() {
    if (inUseNow) platform::Log::line("LoadBackCanvasエラー:現在どこかで使用中");
    inUseNow = true;
    node().setActive(true);
    loadText->setAlpha(0);
    platform::tweenAlpha(*loadText, 1, kFadeIn).play();
}

void LoadBackCanvas::Open(float firstDelayTime, std::function<void()> func) {
    if (inUseNow) {
        func();
    } else {
        // Real time, so a slowed or paused game clock does not hold `func` back. With the curtain
        // already up, `func` runs within this call instead.
        after(firstDelayTime, std::move(func), platform::TimeBase::Real);
    }
    Open();
}

void LoadBackCanvas::Close(bool FastClose) {
    // A fade-in that is still running would pull the alpha up against the fade-out.
    platform::killTweens(*loadText);
    if (FastClose) {
        hide();
    } else {
        platform::tweenAlpha(*loadText, 0, kFadeOut).thenCall([this] { hide(); }).play();
    }
}

void LoadBackCanvas::onStart() {
    loadText->setText(L::g("読込中です"));
}

void LoadBackCanvas::hide() {
    node().setActive(false);
    inUseNow = false;
}
