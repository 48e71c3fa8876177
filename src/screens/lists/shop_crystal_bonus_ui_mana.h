#pragma once

#include "platform/scene/component.h"

namespace platform {
class Label;
}
class KakeraParameMane;

/// The panel beside the shop: the crystals held, and the bonuses that some items draw from them.
class ShopCrystalBonusUIMana : public platform::Component {
public:
    // Set by the scene.
    KakeraParameMane* kakeraParameMane = nullptr;
    platform::Label* crystalText = nullptr;
    platform::Label* titleText = nullptr;
    platform::Label* crystalBounusVauleText = nullptr;
    /// Shown while there is no bonus.
    platform::Label* crystalBounusSetumeiText = nullptr;

    void Open();
    void Close();

    /// The player now holds `t` crystals.
    void SetCrystalDisplyChange(int t);
    /// Rolls the number shown towards the number held, also while the panel is hidden.
    void CrystalTextUPD(float dTime);

private:
    void onStart() override;

    void showBonuses() const;

    float currentCrystalDispley = 0;
    int targetCrystal = 0;
    float cryUpdateTime = 0;
};
