#pragma once

#include <functional>
#include <optional>

#include "platform/scene/component.h"

namespace platform {
struct AudioClip;
class AudioSource;
class Image;
}  // namespace platform
class ResetTraceListener;

/// Owns the game's sound: the effects, two music tracks blended by the camera's height, and the player's volumes.
class AudioMana : public platform::Component {
public:
    using Callback = std::function<void()>;

    /// The volumes of the sources at the highest level.
    static constexpr float BGMVol = 0.365f;
    static constexpr float SEVol = 0.56f;

    static inline AudioMana* inst = nullptr;
    ~AudioMana() override {
        if (inst == this) inst = nullptr;
    }

    // Set by the scene.
    static inline ResetTraceListener* listener = nullptr;
    platform::Handle<platform::AudioSource> sound;
    platform::Handle<platform::AudioSource> bgm1;  ///< The low floors' track.
    platform::Handle<platform::AudioSource> bgm2;  ///< The high floors' track.
    const platform::AudioClip* seOk = nullptr;
    const platform::AudioClip* seBuy = nullptr;
    const platform::AudioClip* seSyoukan = nullptr;
    const platform::AudioClip* seTouZouka = nullptr;
    const platform::AudioClip* seresetOnSE = nullptr;

    /// Takes over the sound settings of older saves, and applies the effects' volume. Only the first call acts.
    void dataLoad_dataRefactoring();

    /// The factor of the player's level for effects.
    [[nodiscard]] float getSEVl() const;
    /// The same for music, lowered while a video plays.
    [[nodiscard]] float getBGMVl() const;
    /// The volume for the title's own music.
    [[nodiscard]] float getOPBGMVl() const { return BGMVol * getBGMVl(); }
    void setVolumeBGM();

    /// Applies the saved levels and shows them on the option window's bars.
    void initVolume(platform::Image& bgmBar, platform::Image& seBar);
    /// Each steps its level through 0, 2, 4, 6 and round again, and returns the new one.
    int bgmChVoluem(platform::Image& bar);
    int seChVoluem(platform::Image& bar);

    /// The button sound, at most once a frame.
    static void ok();
    static void buy();
    /// The sounds of a summon, of a floor that opens and of a reset.
    void syoukan() { play(seSyoukan); }
    void touZouka() { play(seTouZouka); }
    void resetOnSE() { play(seresetOnSE); }

    /// Blends from the first track at `height` 0 to the second at 1.
    void bgmHeni(float height);

    /// Fades the music out for a reset, and starts it again from the top afterwards.
    void gameReset();
    void gameResetEnd();

    /// Fade the music out and in around a video. When both are asked for, it rises first.
    void FeadVolume0(Callback done = {}) { funcFeadVolume0 = std::move(done); }
    void FeadVolume1(Callback done = {}) { funcFeadVolume1 = std::move(done); }
    /// From 0, faded out, to 1.
    [[nodiscard]] float WorldVolume() const { return worldVolume; }

private:
    enum class Reset { Idle, Starting, FadingOut, Silent, Rising };

    void onWake() override { inst = this; }
    void onFrame() override;

    void play(const platform::AudioClip* clip);
    void applyEffectVolume();
    /// Sets both tracks to `share` of their usual volumes.
    void applyMusicVolume(float share);

    void stepResetFade();
    void stepResetRise();
    void stepWorldFade();

    bool initOK = false;
    bool thisFrameOneShot = false;

    // The blend: the weight of each track, and the eased height that they come from.
    float bgm1HeniW = 1, bgm2HeniW = 1;
    float tempBgmHeniW = 0;

    Reset reset_ = Reset::Idle;
    float bgmTime = 0;  ///< Since the reset's fade or rise began.

    float worldVolume = 1;
    /// Present while that fade is under way.
    std::optional<Callback> funcFeadVolume0, funcFeadVolume1;
};
