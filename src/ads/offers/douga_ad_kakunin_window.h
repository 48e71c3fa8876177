#pragma once

#include <array>
#include <functional>

#include "platform/math.h"
#include "screens/framework/ext_window.h"

namespace platform {
class Image;
class Label;
class Node;
}  // namespace platform
class MainGame;

/// Offers crystals for watching a video and, once the player owns the blue crystal, shows the odds of the bigger
/// rewards that its level brings.
class DougaAdKakuninWindow : public ExtWindow {
public:
    using Odds = std::array<float, 3>;

    /// One row of odds: a picture and its chance.
    struct OddsRow {
        platform::Image* ico = nullptr;
        platform::Label* text = nullptr;
    };

    enum TextSlot { kTitle, kSetumei, kWatch, kReward, kWatch2, kItemLevel, kTextSlots };

    // Set by the scene.
    MainGame* mainC = nullptr;
    std::array<platform::Label*, kTextSlots> textList{};
    platform::Node* tuuzouObj = nullptr;
    platform::Node* aoiSuisyouObj = nullptr;
    platform::Node* AoiSuisyouHousyuIco = nullptr;
    /// The panel, whose height follows the page.
    platform::Node* panel = nullptr;
    /// Builds a row of odds at an offset from the first one's place.
    std::function<OddsRow(platform::Vec2 offset)> kakurituIcoAndTextP;

    /// The chances of 2, 3 and 4 crystals, and of 0, 1 and 2 red chests, at a level of item 55.
    [[nodiscard]] static Odds GetCrystalKakuritu(int item55LV);
    [[nodiscard]] static Odds GetItemKakuritu(int item55LV);

    void Open() override;
    void Close() override;
    void BUTTON_Close() { Close(); }
    void BUTTON_Show();

private:
    void showPlainOffer();
    void showOdds();

    std::array<OddsRow, 6> housyuTextA{};
    bool isInit = false, isInit2 = false;
};
