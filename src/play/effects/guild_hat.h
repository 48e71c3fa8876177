#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace platform {
struct Sprite;
class SpriteRenderer;
}  // namespace platform

/// The hat that floats down to announce a quest. For a veteran quest it flickers into the veteran's hat.
class GuildHat : public platform::Component {
public:
    // Set by the scene.
    platform::SpriteRenderer* sr = nullptr;
    const platform::Sprite* guildHat = nullptr;
    const platform::Sprite* guildHat2 = nullptr;  ///< The veteran's.

    void SetPosFromCameraPos(platform::Vec2 cameraPos, float addY);

    /// Readies the hat.
    void Anime0(bool veteran);
    /// One frame of the descent, of which the share `endWariai` is done.
    void Anime1(float endWariai);
    /// Lands the hat, once.
    void Anime2();

private:
    enum class Mode { Placed, Descending, Landed };

    Mode mode = Mode::Placed;
    float time_ = 0;  ///< Seconds towards the next flicker.
    bool isRekisen = false;
};
