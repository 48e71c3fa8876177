/*
 * Plays the reward burst: the blue crystal fades in at the middle of the view, then throws out its
 * icons while it fades away. The icons come from a pool and fly on their own after AnimeStart.
 */
#include "play/effects/blue_suisyou_anime.h"

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/tween.h"
#include "play/effects/blue_suisyou_anime_crystal_takarabako.h"

using platform::Ease;
using platform::Vec2;

namespace {

// Above the middle of the view.
constexpr float kCrystalHeight = 70;
constexpr float kIconHeight = 72;

constexpr float kCrystalIconScale = 3;
constexpr float kChestIconScale = 2;

}  // namespace

void BlueSuisyouAnime::AnimeOn(int getcry, int getitem) {
    const Vec2 middle = platform::Camera::main()->node().position();
    AoiSuisyouSR->node().setPosition(middle + Vec2{0, kCrystalHeight});
    AoiSuisyouSR->setAlpha(0);
    platform::tweenAlpha(*AoiSuisyouSR, 1, 0.3f)
        .thenCall([this, getcry, getitem] {
            // Runs when the fade-in ends, 0.3 seconds after the call, so this component must live
            // at least that long. A count of 0 shows no icon of that kind.
            scatter(getcry, crySp, kCrystalIconScale);
            scatter(getitem, itemSp, kChestIconScale);
        })
        .then(platform::tweenAlpha(*AoiSuisyouSR, 0, 1.1f).ease(Ease::InExpo))
        .play();
}

void BlueSuisyouAnime::scatter(int count, const platform::Sprite* sprite, float scale) {
    for (int i = 0; i < count; ++i) {
        auto& icon = BlueSuisyouAnime_Crystal_Takarabako::GetObj(GetItemCryP, node());
        icon.sr->setSprite(sprite);
        icon.AnimeStart(kIconHeight);
        // Must follow AnimeStart, which sets the scale to 0; the icon then grows from there.
        platform::tweenScale(icon.node(), scale, 0.5f).ease(Ease::InOutSine).play();
    }
}
