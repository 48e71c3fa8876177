/*
 * Changes the hat's look as its caller steps through the descent: Anime0 resets it, Anime1
 * flickers it for a veteran quest and Anime2 lands it.
 */
#include "play/effects/guild_hat.h"

#include "platform/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/time/tween.h"

using platform::Vec2;

void GuildHat::SetPosFromCameraPos(Vec2 cameraPos, float addY) {
    node().setPosition(cameraPos + Vec2{0, addY});
}

void GuildHat::Anime0(bool veteran) {
    isRekisen = veteran;
    mode = Mode::Placed;
    time_ = 0;
    node().setScale(1);
    sr->setSprite(guildHat);
}

void GuildHat::Anime1(float endWariai) {
    mode = Mode::Descending;
    if (!isRekisen) return;

    time_ += platform::Clock::frameTime();
    const float interval = endWariai < 0.5f ? 0.1f : 0.05f;
    if (time_ <= interval) return;

    // The chance is nil for the first third of the descent, 0.2 halfway and 0.8 at the end.
    const bool flips = platform::Random::value() < 1.2f * endWariai - 0.4f;
    sr->setSprite(flips && sr->sprite() == guildHat ? guildHat2 : guildHat);
    // After a failed draw the next one comes later: after 0.12 s instead of 0.1, or 0.075 instead
    // of 0.05.
    time_ = flips ? 0 : 0.1f * interval - 0.03f;
}

void GuildHat::Anime2() {
    if (mode != Mode::Descending) return;
    mode = Mode::Landed;
    if (isRekisen) sr->setSprite(guildHat2);
    platform::tweenScale(node(), 1.1f, 0.5f).ease(platform::Ease::OutBack).play();
}
