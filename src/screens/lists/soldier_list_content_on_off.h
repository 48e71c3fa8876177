#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

/// Colours a soldier's row by whether the kind is switched on.
class SoldierListContent_OnOff : public platform::Component {
public:
    // Set by the scene.
    platform::Button* button = nullptr;
    platform::Image* contentIm = nullptr;
    platform::Image* gauge = nullptr;
    platform::Image* gaugeBack = nullptr;
    platform::Image* onoffIm = nullptr;
    platform::Image* checkIm = nullptr;
    platform::Image* batuIm = nullptr;      ///< The cross.
    platform::Image* haniScrIm = nullptr;   ///< The whole switch.
    platform::Node* pausedShade = nullptr;  ///< Dims the icon of a kind that is switched off.

    void on() { paint(true); }
    void off() { paint(false); }

    // Only an owned kind has a switch.
    void activeTrue() const { offerSwitch(true); }
    void activeFlase() const { offerSwitch(false); }

private:
    void paint(bool switchedOn);
    void offerSwitch(bool offered) const;

    /// The state last painted.
    std::optional<bool> zyoutai;
};
