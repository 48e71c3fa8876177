#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace platform {

/// Plays one clip of its own and any number of one-shots, all at its volume, for as long as it is enabled.
class AudioSource : public Component {
public:
    // Set by the scene.
    const AudioClip* clip = nullptr;
    bool loop = false;
    /// Plays the clip from its beginning whenever the source is enabled.
    bool playOnEnable = false;

    void play();
    void stop();
    [[nodiscard]] bool isPlaying() const { return playing_; }
    void playOneShot(const AudioClip& shot, float volumeScale = 1);

    /// Clamped to [0, 1].
    void setVolume(float volume);
    [[nodiscard]] float volume() const { return volume_; }
    /// How many one-shots it has been asked for while enabled.
    [[nodiscard]] int oneShotCount() const { return oneShotCount_; }

private:
    void onEnable() override;
    void onDisable() override;

    float volume_ = 1;
    bool playing_ = false;
    int oneShotCount_ = 0;
};

}  // namespace platform
