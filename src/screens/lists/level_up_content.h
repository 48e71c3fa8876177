#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "screens/lists/level_steps.h"

namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform
class ButtonScriptUpDownClick;
struct dataMyPrame;

/// What the rows of the hero list and the soldier list have in common: a unit's stats and the level-up buttons.
class LevelUpContent : public platform::Component {
public:
    // Set by the scene.
    platform::Image* imageIcon = nullptr;
    platform::Label* textName = nullptr;
    platform::Label* textLV = nullptr;
    platform::Label* textHP = nullptr;
    platform::Label* textATK = nullptr;
    platform::Label* textSPEED = nullptr;
    // What the next level adds.
    platform::Label* textPHP = nullptr;
    platform::Label* textPATK = nullptr;
    platform::Label* textPSPEED = nullptr;
    // The main button.
    platform::Button* buttonLVUP = nullptr;
    ButtonScriptUpDownClick* buttonCLVUP = nullptr;
    platform::Label* textLvUpTitle = nullptr;
    platform::Label* textCost = nullptr;
    platform::Image* lvupCoinImageIcon = nullptr;
    platform::Image* bikkuriIcon = nullptr;
    // The two bulk buttons of the direct mode.
    platform::Button* buttonLVUP10 = nullptr;
    platform::Button* buttonLVUP100 = nullptr;
    ButtonScriptUpDownClick* buttonCLVUP10 = nullptr;
    ButtonScriptUpDownClick* buttonCLVUP100 = nullptr;
    platform::Label* textLVUP10 = nullptr;
    platform::Label* textLVUP100 = nullptr;

    /// Also clears the preview.
    virtual void showStats(const dataMyPrame& now) const;
    virtual void showPreview(const dataMyPrame& now, const dataMyPrame& next) const;

    void showOffer(std::string_view title, std::string_view cost) const;
    void showBulkSteps(BulkSteps steps) const;
    /// Shows the bulk buttons that a unit of level `lv` has earned.
    void SetButtonLVUP(int lv, int resetTimes, bool buttonOn) const;
    void SetOFFButtonLVUP() const { SetButtonLVUP(0, 0, false); }

protected:
    struct ButtonShape {
        float height;
        float y;
    };

    void shapeMainButton(ButtonShape shape) const;
};
