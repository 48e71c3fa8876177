/*
 * Scrolls a long list by moving one view over a small ring of rows, and rebinds a row when it
 * leaves at one end and reappears at the other. In each frame the wheel and the fingers set a
 * speed, the speed moves the view, the limits correct the new place, and only then are rows
 * recycled by the direction of the real movement. Recycling relies on the view moving less than
 * one row a frame, so that the content numbers stay in step with the places.
 */
#include "screens/lists/ui_scroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/device/app_touch_util.h"
#include "platform/scene/rect_transform.h"
#include "platform/time/clock.h"
#include "platform/ui/pointer.h"
#include "play/hub/main_tuch_check.h"
#include "screens/lists/extends_list_content_mane.h"
#include "screens/lists/ui_scroll_content.h"
#include "screens/widgets/button_script.h"

using platform::Vec2;

namespace {

/// Pixels that a finger may stray and still tap.
constexpr float kDragThreshold = 6;
/// The share of its speed that a gliding list loses in a second.
constexpr float kFriction = 8;
/// In pixels a frame; it glides on for about two thirds of a row.
constexpr float kSpeedPerNotch = 9;
/// In rows a frame. Below one, no row can miss its turn to be recycled.
constexpr float kLongestStep = 0.99f;

}  // namespace

void UIScroll::onWake() {
    contentH = contentView->rect().size().y;
    contentSpaceH = contentH + kRowGap;
    maskH = maskRT->size().y;
    // A mask 700 high over rows 120 high gives 700 / 140 = 5 whole steps, hence a pool of 8. The
    // spare rows cover those cut by the mask's edges and leave room to recycle out of sight.
    makeListTimes = static_cast<int>(maskH / contentSpaceH) + 3;
    canvasBSEnter->enter = buttonEnter;
    canvasBSEnter->exit = buttonExit;

    contentListID.resize(makeListTimes);
    realContentListID.resize(makeListTimes);
    for (int i = 0; i < makeListTimes; ++i) {
        contentList.push_back(&contentView->instantiate("row", content));
        contentList[i]->node().setActive(false);
        placeRow(i, -contentSpaceH * static_cast<float>(i));
    }
    setViewY(kTopY);
    listContentMane->setContentList(contentList);
}

void UIScroll::setItemTimes(int t) {
    itemTimes = seigenTimes = t;
    // The member itself is the counter, so it ends at the pool's size, the next content due at the
    // bottom. Rows are not moved here: they must stand at their first places, as after waking or a
    // reset.
    for (scrollNum = 0; scrollNum < makeListTimes; ++scrollNum) bind(scrollNum, scrollNum);
}

void UIScroll::setSeigenTime(int t) {
    seigenTimes = std::min(itemTimes, t);
    // Hidden rows have kept their number in realContentListID, so raising the limit again brings
    // the right content back.
    for (int i = 0; i < makeListTimes; ++i) bind(i, realContentListID[i]);
}

void UIScroll::reset() {
    globalDY = 0;
    // Setting the remembered place along with the view keeps the next frame from taking this jump
    // for a scroll and recycling rows.
    tempCSRTLPosY = kTopY;
    setViewY(kTopY);
    for (int i = 0; i < makeListTimes; ++i) placeRow(i, -contentSpaceH * static_cast<float>(i));
    setItemTimes(itemTimes);
}

void UIScroll::onFrame() {
    const bool touchable = MainTuchCheck::inst->IsGameTouch();
    if (touchable) readWheel();
    move(touchable ? readDrag() : std::nullopt);

    const float wanted = contentView->localPosition().y;
    if (wanted == tempCSRTLPosY) return;
    const float y = limited(wanted);
    setViewY(y);
    if (const float before = std::exchange(tempCSRTLPosY, y); y != before) recycle(y > before);
}

std::optional<float> UIScroll::Finger::follow(const AppTouch& touch) {
    if (touch.Info == TouchInfo::Began) {
        state = mouseOver && MainTuchCheck::IsBottomMenuAndList(touch.Vec2()) ? State::Pressed : State::Idle;
        pressY = lastY = touch.y;
        return std::nullopt;
    }
    if (touch.Info == TouchInfo::Ended || touch.Info == TouchInfo::Canceled) state = State::Idle;
    if (state == State::Pressed && std::abs(touch.y - pressY) > kDragThreshold) {
        state = State::Dragging;
        platform::cancelClicks();
    }
    // lastY follows the finger while it is still only pressed, so crossing the threshold moves the
    // list by one frame's movement and not by the whole stray.
    const float moved = std::exchange(lastY, touch.y) - touch.y;
    return state == State::Dragging ? std::optional(moved) : std::nullopt;
}

std::optional<float> UIScroll::readDrag() {
    bool dragged = false;
    float down = 0;
    float up = 0;
    for (int i = 0; i < AppTouchUtil::TouchCount(); ++i) {
        const std::optional<AppTouch> touch = AppTouchUtil::GetTouch(i);
        if (!touch || touch->FingerID >= std::ssize(fingers_)) continue;
        if (const std::optional<float> moved = fingers_[touch->FingerID].follow(*touch)) {
            dragged = true;
            // Fingers moving the same way count once, by the fastest: 30 and 20 down give 30.
            // Opposite ones offset each other: 30 down and 10 up give 20.
            down = std::max(down, std::min(*moved, contentH));
            up = std::min(up, std::max(*moved, -contentH));
        }
    }
    return dragged ? std::optional(down + up) : std::nullopt;
}

void UIScroll::readWheel() {
    const platform::InputState& input = platform::Input::state();
    if (input.wheel == 0 || !MainTuchCheck::IsBottomMenuAndList(input.pointer)) return;
    // Turning back answers at once, even while the list still pushes against its end.
    if (input.wheel * globalDY < 0) globalDY = 0;
    globalDY += input.wheel * kSpeedPerNotch;
}

void UIScroll::move(std::optional<float> drag) {
    // The last dragged frame's speed stays for the glide after release. A finger that holds still
    // while dragging yields 0, not nothing, and so stops the list.
    globalDY = drag.value_or(globalDY);
    setViewY(contentView->localPosition().y - globalDY / contentView->worldScale().y);
    // At 60 frames a second a frame keeps 1 - 8/60 of the speed, so a notch of 9 pixels adds up to
    // 9 * 60 / 8 = 67.5.
    if (!drag) globalDY -= globalDY * kFriction * platform::Clock::frameTime();
}

float UIScroll::limited(float y) const {
    // With rows 120 high, a mask of 700 and a last index of 10, this is 120 + 1400 - 700 + 20 =
    // 840. A short list gives less than kTopY, which then wins below.
    const float bottomY = contentH + contentSpaceH * static_cast<float>(seigenTimes) - maskH + kRowGap;
    const float step = kLongestStep * contentSpaceH;
    // The step is clamped last, so even a view far beyond a lowered end returns by less than a row
    // a frame.
    return std::clamp(std::max(std::min(y, bottomY), kTopY), tempCSRTLPosY - step, tempCSRTLPosY + step);
}

void UIScroll::setViewY(float y) {
    contentView->setLocalPosition(Vec2{contentView->localPosition().x, y});
}

void UIScroll::recycle(bool movedUp) {
    const float poolHeight = contentSpaceH * static_cast<float>(makeListTimes);
    const float highest = contentH + 2 * kRowGap;
    const float lowest = -contentSpaceH * (static_cast<float>(makeListTimes) - 1.1f);
    for (int i = 0; i < makeListTimes; ++i) {
        const float rowY = contentList[i]->node().localPosition().y;
        // With 8 rows 120 high, a row passing 160 drops by 1120 to about -960. That is still above
        // the lower bound of -966, so turning back does not at once return it.
        if (movedUp && rowY + tempCSRTLPosY > highest) {
            placeRow(i, rowY - poolHeight);
            bind(i, scrollNum++);
        } else if (!movedUp && rowY + tempCSRTLPosY < lowest) {
            placeRow(i, rowY + poolHeight);
            // With 8 rows and scrollNum at 9, the row showing 8 takes content 0 and scrollNum
            // falls to 8. Above the first content the index goes negative, and bind hides the row.
            bind(i, --scrollNum - makeListTimes);
        }
    }
}

void UIScroll::placeRow(int i, float y) {
    contentList[i]->node().setLocalPosition(Vec2{0, y});
}

void UIScroll::bind(int i, int index) {
    realContentListID[i] = index;
    const bool shown = index >= 0 && index <= seigenTimes;
    contentList[i]->node().setActive(shown);
    if (!shown) return;
    contentListID[i] = index;
    listContentMane->itemUpdate(*contentList[i], i, index);
}
