#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

/// A label or a button, which is any node that handles presses, as a tester sees it.
struct UiItem {
    std::string name;
    std::string text;  ///< Without tags. A button has that of its first label.
    Rect rect;         ///< The part that shows, in screenshot pixels from the top left.
    bool button = false;
    bool disabled = false;  ///< Also set on the labels of a disabled button.
    /// A tap at the middle of this button would not reach it, as something above it catches the tap; also set on the
    /// labels of such a button.
    bool covered = false;
    bool overflow = false;
    bool missing = false;
};

/// What an inspection lists: the buttons alone leave every text unread, which is what a player that only taps needs.
enum class Inspect { Everything, Buttons };

/// Every label with text and every button that shows on screen, back to front.
[[nodiscard]] std::vector<UiItem> inspectUi(Inspect what = Inspect::Everything);

}  // namespace platform
