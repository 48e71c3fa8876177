#pragma once

#include <array>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "play/backdrop/cloud_field.h"

class FirstLoad;
class ScreenTranslationOverRideWall;
class TitleCommonBlackBackWall;
class TitleLangeChWindow;
class TitlePopWindow;

namespace platform {
class AudioSource;
class CanvasGroup;
class Image;
class Label;
}  // namespace platform

/// Animates the title until it is tapped, and holds its parts for the start-up and the title's buttons.
class FisrtStartSceenCamera : public platform::Component {
public:
    // Set by the scene.
    FirstLoad* firstLoad = nullptr;
    ScreenTranslationOverRideWall* screenOverRideWall = nullptr;
    platform::AudioSource* opAS = nullptr;  ///< The title's tune.
    platform::AudioSource* bgm1 = nullptr;
    platform::AudioSource* bgm2 = nullptr;

    platform::SpriteRenderer* backSoraSR = nullptr;
    std::array<platform::Node*, 4> fog{};
    CloudField clouds;

    platform::CanvasGroup* loadCanvasGroup = nullptr;
    platform::Image* startLoadImage = nullptr;
    platform::Image* logoImage = nullptr;
    const platform::Sprite* logoJASprite = nullptr;
    const platform::Sprite* logoENSprite = nullptr;
    platform::Label* startText = nullptr;
    platform::Label* backUpButtonText = nullptr;
    platform::Label* langeChButtonText = nullptr;
    platform::Node* langSelectButton = nullptr;
    /// Holds the logo and the two buttons, which fade in together.
    platform::CanvasGroup* menuGroup = nullptr;

    TitlePopWindow* titlePopWindow = nullptr;
    TitleCommonBlackBackWall* titleCommonBlackBackWall = nullptr;
    TitleLangeChWindow* titleLangeChWindow = nullptr;

    /// The pop-up or the black wall is in the way of a tap.
    [[nodiscard]] bool isCovered() const;

    /// Opens the language window, unless the title is covered.
    bool langeChButtonOn();
    /// Writes the title's labels in the current language.
    void langSelectButtonOn();
    void langWindowCloseButtonOn();

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    void fitSky();
    void fadeFromBlack(float seconds);
    void pulseStartText(float seconds);
    void breatheFog(float seconds);
    void moveClouds(float seconds);

    platform::Vec2 topLeftV{0};
    float startAnimeTime = 0;
    bool startAnimeEnd = false;  ///< The opening fade is over.
    float startTextATimes = 0;   ///< Seconds of the pulse.
    float fogTimeX = 0, fogTimeY = 0;
    float backSoraTime = 4;  ///< Seconds since the last look for a cloud to reveal.
};
