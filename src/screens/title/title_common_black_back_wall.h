#pragma once

#include "platform/scene/component.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

/// Darkens the title behind its windows, and tells how a backup is getting on.
class TitleCommonBlackBackWall : public platform::Component {
public:
    static constexpr float kAlpha = 0.5f;

    // Set by the scene.
    platform::Image* wallImage = nullptr;
    platform::Label* text = nullptr;

    /// Shows the wall without a text, at once or fading in.
    void ON(bool onFead);
    void OFF();
    [[nodiscard]] bool isShown() const;
};
