/*
 * Drives the white wall and the quest's hat from the time since a reset. UPD holds the wall white,
 * then either fades it at once or lets stepQuest bring down the hat first. Both paths fade through
 * thinWall, which calls finish when the wall is nearly clear. Only after that does UPD pass its
 * frames on to the lamp.
 */
#include "play/effects/game_camera_reset_anime.h"

#include <algorithm>

#include "foundation/audio/audio_mana.h"
#include "foundation/screen/screen_translation_over_ride_wall.h"
#include "online/reports/server_player181.h"
#include "platform/host/device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/time/tween.h"
#include "play/effects/guild_hat.h"
#include "play/effects/mahouno_ranmp.h"
#include "play/hub/main_game.h"
#include "play/quests/kuesuto_mana.h"

using platform::Clock;

namespace {

// In seconds.
/// The long frames in which the run is rebuilt must not swallow the animation.
constexpr float kLongestStep = 0.04f;
constexpr float kWhiteTime = 0.6f;
constexpr float kDescentTime = 5;
constexpr float kLandedTime = 1;

/// Above the middle of the view, when the share `left` of the descent is still to come.
float hatHeight(float left) {
    constexpr float kAboveView = 150;
    // The square makes the hat fall fast and then slow down. With a screen height of 1000 it
    // starts at 650, is at about 144 halfway and lands at 0.
    return left * left * (0.5f * static_cast<float>(platform::Device::screenSize().y) + kAboveView * left);
}

}  // namespace

void GameCamera_ResetAnime::StartResetAnime() {
    resetAnimeTime = 0;
    resetAnimeOn = true;
    // A reset in the first second of play must not be uncovered by what is left of the title's transition.
    platform::killTweens(*screenOverRideWall->sr);
    screenOverRideWall->sr->setColor(platform::kWhite);
    screenOverRideWall->ON(true);
}

void GameCamera_ResetAnime::StartResetAnime_CheckGirudoBousi() {
    // Kept for the whole animation, since it picks the path in UPD and decides in finish whether
    // the quest window opens.
    resetAnimeKuesutoOn = mainC->kuestMana->kuesutoStartHantei();
    girudoBousiObj->node().setActive(resetAnimeKuesutoOn);
    if (!resetAnimeKuesutoOn) return;

    girudoBousiObj->SetPosFromCameraPos(node().position(), hatHeight(1));
    girudoBousiObj->sr->setColor(platform::kWhite);
    girudoBousiObj->Anime0(mainC->kuestMana->isRekisenKuesutoON);
}

void GameCamera_ResetAnime::StartResetAnime_CheckMahouRanpu() {
    MahounoRanmp_->StartResetAnime_CheckMahouRanpu_FromGameCameraResetAnime();
}

void GameCamera_ResetAnime::UPD() {
    if (!resetAnimeOn) return MahounoRanmp_->UPD_FromGameCameraResetAnime();

    resetAnimeTime += std::min(Clock::frameTime(), kLongestStep);
    if (resetAnimeTime <= kWhiteTime) return;
    if (resetAnimeKuesutoOn) return stepQuest(resetAnimeTime - kWhiteTime);
    // The part taken from resetAnimeTime keeps growing, so the fade gathers speed.
    thinWall(0.00225f * resetAnimeTime + 0.02f * Clock::frameTime());
}

void GameCamera_ResetAnime::stepQuest(float seconds) {
    GuildHat& hat = *girudoBousiObj;
    const float left = std::max(1 - seconds / kDescentTime, 0.0f);
    hat.SetPosFromCameraPos(node().position(), hatHeight(left));
    if (seconds < kDescentTime) return hat.Anime1(1 - left);
    // Called on every frame of this second; Anime2 itself acts only on the first.
    if (seconds < kDescentTime + kLandedTime) return hat.Anime2();

    const float alpha = thinWall(0.004f * resetAnimeTime + 0.05f * Clock::frameTime());
    // The hat fades ahead of the wall: at a wall alpha of 0.5 it has 0.375.
    hat.sr->setAlpha(0.5f * alpha * alpha + 0.5f * alpha);
}

float GameCamera_ResetAnime::thinWall(float amount) {
    // The wall's own colour holds the progress of the fade, so StartResetAnime has to make it
    // fully white again.
    const float alpha = screenOverRideWall->sr->color().a - amount;
    screenOverRideWall->sr->setAlpha(alpha);
    if (alpha <= ScreenTranslationOverRideWall::kNearlyClear) finish();
    return alpha;
}

void GameCamera_ResetAnime::finish() {
    resetAnimeOn = false;
    girudoBousiObj->node().setActive(false);
    screenOverRideWall->OFF();
    if (resetAnimeKuesutoOn) mainC->kuestMana->OpenStartKuesutoWindow();
    AudioMana::inst->gameResetEnd();
    ServerPlayer181::SendPlayerDataAndPlayerItem_OnTimer();
}
