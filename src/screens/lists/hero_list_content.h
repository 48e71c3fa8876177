#pragma once

#include "screens/lists/level_up_content.h"

struct SkillParame;

/// A row of the hero list, which shows either the hero or an upgrade.
class HeroListContent : public LevelUpContent {
public:
    // Set by the scene.
    platform::Node* hero = nullptr;
    platform::Node* skill = nullptr;
    platform::Image* contentImage = nullptr;
    platform::Image* imageBack = nullptr;
    platform::Label* textLabelATK = nullptr;
    platform::Label* textLabelSPEED = nullptr;
    // An upgrade's description, the caption and text of its effect, and its underlined condition.
    platform::Label* textSetumei = nullptr;
    platform::Label* textGenzai = nullptr;
    platform::Label* textAtai = nullptr;
    platform::Label* textZyouken = nullptr;
    platform::Image* kasenImage = nullptr;
    // The automatic seal's button.
    platform::Node* option = nullptr;
    platform::Button* optionButton = nullptr;
    platform::Image* optionImage = nullptr;

    void applyLanguage() const;
    /// For the content of display index `k`.
    void SetButtonPos(int k) const;

    void showHero(const dataMyPrame& stats) const;
    void showUpgrade(const SkillParame& current) const;
    void showUpgradePreview(const SkillParame& next) const;
    void showCondition(const SkillParame& current, bool met) const;

private:
    void paint(int backColor) const;
};
