#pragma once

#include <array>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace platform {

class AudioSource;
struct AudioClip;

/// The sound output, open for as long as this object exists. Without one, or without a sound card, all is silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The device, if one is open.
    [[nodiscard]] static AudioDevice* current();

    void setPaused(bool paused);

    /// With every voice busy, the sound is left out.
    void play(const AudioSource& source, const AudioClip& clip, float volumeScale, bool loop);
    void stop(const AudioSource& source);
    void followVolume(const AudioSource& source);

private:
    static constexpr int kVoiceCount = 32;

    struct Voice {
        const AudioSource* source = nullptr;
        float volumeScale = 1;
    };
    using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    [[nodiscard]] Mix_Chunk* samplesOf(const AudioClip& clip);
    void applyVolume(int voice) const;

    std::array<Voice, kVoiceCount> voices_;
    std::map<const AudioClip*, Samples> loaded_;
};

}  // namespace platform
