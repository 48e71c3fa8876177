#pragma once

#include <array>

#include "screens/framework/ext_window.h"

namespace platform {
class Label;
class Slider;
}  // namespace platform
class MainGame;

/// Lets the player choose how many floors below the top one the automatic seal leaves open.
class AutoHuinOpWindow : public ExtWindow {
public:
    static constexpr int kMostTicks = 5;
    /// Of the tick labels, above the slider's middle.
    static constexpr float baseY = 38;

    // Set by the scene.
    MainGame* mainC = nullptr;
    platform::Slider* slider = nullptr;  ///< Its value is minus the number of open floors.
    std::array<platform::Label*, kMostTicks> ticks{};
    platform::Label* bestFloor = nullptr;
    platform::Label* HuiinFloor = nullptr;
    platform::Label* tyuui = nullptr;  ///< The warning that no floor is ever unsealed.
    platform::Label* setumeiText = nullptr;
    platform::Label* titleText = nullptr;
    platform::Label* bestFloorLabelText = nullptr;
    platform::Label* huinLabelText = nullptr;

    void Open() override;
    /// Saves and applies the choice.
    void Close() override;
    void BUTTON_Close() { Close(); }

private:
    void onFrame() override;

    void numberSet() const;
    void showSealFloor(int floor, bool tooLow) const;

    int getHuiinNum = 0;  ///< The slider's value as last shown.
    float redTime = 0;    ///< Seconds for which the choice has lain below the floors sealed already.
    bool isInit = false;
};
