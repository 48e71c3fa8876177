/*
 * Flies one pooled icon along a curve and returns it to the pool when the flight is over.
 * AnimeStart fixes the starting point and the swing, while onLateFrame works out the end anew from
 * the camera, so the icon still arrives at its corner when the view moves.
 */
#include "play/effects/blue_suisyou_anime_crystal_takarabako.h"

#include "foundation/screen/camrra_script_ext.h"
#include "foundation/util/vkr_math.h"
#include "foundation/util/vkr_random.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"

using platform::Random;
using platform::Vec2;

namespace {

constexpr float kFlightSeconds = 1.2f;

}  // namespace

void BlueSuisyouAnime_Crystal_Takarabako::Init() {
    cse = platform::Camera::main()->node().get<CamrraScriptExt>();
}

void BlueSuisyouAnime_Crystal_Takarabako::AnimeStart(float height) {
    cse->init();
    plusposy = height;
    time_ = 0;
    const auto side = static_cast<float>(VKRRandom::plusMinus());
    t1r = side * Vec2{Random::range(30.0f, 220.0f), Random::range(30.0f, 220.0f)};
    t0 = source();

    node().setPosition(t0);
    node().setScale(0);
    node().setActive(true);
}

void BlueSuisyouAnime_Crystal_Takarabako::onLateFrame() {
    time_ += platform::Clock::frameTime();
    // Eases the time: the middle value 0.2 makes the flight start slowly, with about 0.35 of the
    // way done at half time.
    const float way = VKRMath::GetBezier(0, 0.2f, 1, time_ / kFlightSeconds);
    if (way > 1) {
        node().setActive(false);
        return ReturnPool();
    }
    const Vec2 end = source() + Vec2{0.95f * cse->cameraMin.x, 0.95f * cse->cameraMax.y - 80};
    // The control point lies a tenth of the way to the end, pushed aside by t1r.
    const Vec2 control = 0.1f * end + 0.9f * t0 + t1r;
    node().setPosition(VKRMath::GetBezier(t0, control, end, way));
}

Vec2 BlueSuisyouAnime_Crystal_Takarabako::source() const {
    return Vec2{cse->node().position()} + Vec2{0, plusposy};
}
