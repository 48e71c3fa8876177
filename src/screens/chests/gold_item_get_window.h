#pragma once

#include <array>

#include "platform/scene/component.h"
#include "screens/chests/gold_chest_draw.h"

namespace platform {
class Button;
class Image;
class Label;
struct Sprite;
}  // namespace platform
class SkillKakeraGraMan;
class WindowUIMana;

/// Lets the player pick one of a gold chest's three items. There is no other way out of it.
class GoldItemGetWindow : public platform::Component {
public:
    struct Choice {
        platform::Button* button = nullptr;
        platform::Image* ico = nullptr;
        platform::Label* icoNum = nullptr;
        platform::Label* name = nullptr;
        platform::Label* setumei = nullptr;
    };

    // Set by the scene.
    KakeraParameMane* kakeraParaMana = nullptr;
    WindowUIMana* windowUIMana = nullptr;
    SkillKakeraGraMan* skillKakeraGraMane = nullptr;
    platform::Image* windowImage = nullptr;
    const platform::Sprite* windowSpriteLV1 = nullptr;
    const platform::Sprite* windowSpriteLV2 = nullptr;
    platform::Image* chestImage = nullptr;
    const platform::Sprite* chestSpriteLV1 = nullptr;
    const platform::Sprite* chestSpriteLV2 = nullptr;
    platform::Label* titleText = nullptr;
    std::array<Choice, GoldChestOffer::kSlotCount> choices;

    /// A level-2 offer is saved until the pick, so that a restart does not draw it again.
    void setStart(int floor, int boxLV);
    void buttonOn(int num);

private:
    void onStart() override;

    void show(const Choice& choice, const GoldChestOffer::Slot& slot) const;
    void spendChest() const;

    GoldChestOffer offer_;
    int BoxLV = 1;
};
