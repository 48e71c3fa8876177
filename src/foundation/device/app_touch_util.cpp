/*
 * Answers touch queries from the fingers on the screen, and turns the mouse button into a touch
 * when there are none. Fingers are read straight from the input state, while the mouse needs the
 * shared `IsMouseTouch` and `mouseEndedInFrame_` to report its end.
 */
#include "foundation/device/app_touch_util.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/time/clock.h"

using platform::Clock;
using platform::Input;

// `GetTouch` casts the platform's phase straight to `TouchInfo`, so the numbering must match.
static_assert(int(TouchInfo::Began) == int(platform::TouchPhase::Began) &&
              int(TouchInfo::Canceled) == int(platform::TouchPhase::Canceled));

int AppTouchUtil::TouchCount() {
    return std::max(static_cast<int>(Input::state().touches.size()), 1);
}

std::optional<AppTouch> AppTouchUtil::GetTouch(int index) {
    const platform::InputState& input = Input::state();
    if (input.touches.empty()) {
        // The mouse answers for any `index`, since it is the only touch here.
        const auto phase = mousePhase();
        if (!phase) return std::nullopt;
        return AppTouch{.Info = *phase, .x = input.pointer.x, .y = input.pointer.y};
    }

    if (index < 0 || index >= std::ssize(input.touches)) return std::nullopt;
    const auto& [finger, phase, position] = input.touches[index];
    return AppTouch{.FingerID = finger, .Info = static_cast<TouchInfo>(phase), .x = position.x, .y = position.y};
}

std::optional<TouchInfo> AppTouchUtil::mousePhase() {
    const platform::ButtonState& button = Input::state().primary;
    if (button.held) {
        IsMouseTouch = true;
        return button.pressed ? TouchInfo::Began : TouchInfo::Moved;
    }

    // The release may have come in a frame in which nobody asked. The touch then ends now.
    if (button.released || IsMouseTouch) mouseEndedInFrame_ = Clock::frameCount();
    IsMouseTouch = false;
    // Compares frames so that later callers in the same frame also get `Ended`. From the next
    // frame on there is no touch.
    if (mouseEndedInFrame_ == Clock::frameCount()) return TouchInfo::Ended;
    return std::nullopt;
}
