/*
 * Holds the top inset, banner and bottom inset in shared bands, and lays each panel out from them
 * in its frame hook. SetSafeArea and SetAD write the bands once ScreenMana has set the screen up,
 * in either order. A panel moves when the sum of its bands differs from the last one used.
 */
#include "foundation/screen/safe_area_ui_adjust.h"

#include <algorithm>

#include "foundation/debug/vkr_log.h"
#include "foundation/screen/screen_mana.h"
#include "foundation/util/transform_extension.h"

using platform::Task;

namespace {

/// How far a panel may reach into the bottom inset.
constexpr float kBottomOverlap = 20;
/// Below this the canvas has not been given its size yet.
constexpr float kLeastCanvasScale = 0.01f;

bool screenIsSetUp() {
    return ScreenMana::IsScreenInit;
}

}  // namespace

Task SafeAreaUIAdjust::SetSafeArea(float top, float bottom) {
    VKRLog::SystemOther("SetSafeArea 上H:{} 下H:{}", top, bottom);
    co_await platform::until(screenIsSetUp);

    safeAreaTopH = topHNoAD = top;
    safeAreaBottomH = bottomH = bottom;
    topH = top + adTopH;
}

void SafeAreaUIAdjust::SetAD(float height) {
    VKRLog::SystemOther("SetAD H:{}", height);
    platform::run(AsyncSetAD(height));
}

Task SafeAreaUIAdjust::AsyncSetAD(float height) {
    co_await platform::until(screenIsSetUp);

    // The banner's room grows but does not shrink here.
    adTopH = std::max(adTopH, height / ScreenMana::ScreenRate_x);
    topH = safeAreaTopH + adTopH;
}

void SafeAreaUIAdjust::onFrame() {
    const float sum = topH + topHNoAD + bottomH;
    if (sum == temptopHtopHNoADbottomH) return;

    const float pixelsPerUnit = node().worldScale().x;
    if (pixelsPerUnit <= kLeastCanvasScale) return;
    // Stored after the scale check, so an unsized canvas is tried again next frame.
    temptopHtopHNoADbottomH = sum;

    const float top = isSafeAreaAndAdsRect ? topH : topHNoADPower * topHNoAD;
    const float bottom = std::max(bottomH - kBottomOverlap, 0.0f);
    // Top 100, bottom 30 and scale 2 shift the panel by -17.5 and its height by -65.
    TransformExtension::SetAnchoredPositionY(node().rect(), (bottom - top) / pixelsPerUnit / 2);
    TransformExtension::SetSizeH(node().rect(), -(top + bottom) / pixelsPerUnit);
}
