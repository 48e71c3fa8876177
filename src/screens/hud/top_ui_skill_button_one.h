#pragma once

#include <functional>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "play/skills/player_skill_one.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class ButtonW;

/// The button of one timed skill, which also shows the time that its run or its cooldown has left.
class TopUI_SkillButtonOne : public platform::Component {
public:
    using SkillMode = PlayerSkillOne::SkillMode;

    // The tints of a usable and an unusable button.
    static constexpr platform::Color a100{0.9f, 0.9f, 0.9f, 1};
    static constexpr platform::Color a50{1, 1, 1, 0.5f};

    // Set by the scene.
    ButtonW* buttonW = nullptr;
    platform::Label* timeText = nullptr;
    platform::Image* icoImage = nullptr;

    void Init(int skillID, std::function<void(int)> action);
    /// `time`: the seconds left in this mode.
    void UPD(SkillMode mode, float time);
    void BUTTON_Click();

private:
    void onWake() override { showMode(); }

    void showMode();
    void showReady(bool pop);

    int PlayerSkillID = 0;
    std::function<void(int)> buttonAction;
    SkillMode buttonCurrentMode = SkillMode::Non;
};
