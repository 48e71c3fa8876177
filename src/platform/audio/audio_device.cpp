/*
 * Plays clips through SDL_mixer on a fixed number of voices. Each voice notes the source that
 * started it, so that stopping and volume changes can find their voices by address. Samples are
 * loaded at the first play and kept until the device closes.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;

AudioDevice* openDevice = nullptr;

}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // After a failure `openDevice` is not set, so callers of `current` do not get this object and
    // the destructor leaves the mixer alone.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) return;
    Mix_AllocateChannels(kVoiceCount);
    openDevice = this;
}

AudioDevice::~AudioDevice() {
    if (openDevice == this) {
        openDevice = nullptr;
        // The chunks must be freed while the mixer is still open; left to the member's own
        // destructor, that would happen after `Mix_CloseAudio`.
        loaded_.clear();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::current() {
    return openDevice;
}

void AudioDevice::setPaused(bool paused) {
    if (openDevice == this) (paused ? Mix_Pause : Mix_Resume)(-1);
}

void AudioDevice::play(const AudioSource& source, const AudioClip& clip, float volumeScale, bool loop) {
    Mix_Chunk* samples = samplesOf(clip);
    // Group -1 means all channels; the answer is -1 when none is free.
    const int voice = Mix_GroupAvailable(-1);
    if (!samples || voice < 0) return;
    // `applyVolume` reads this entry, so it is filled in first, and the volume is set before the
    // first sample is heard.
    voices_[voice] = {&source, volumeScale};
    applyVolume(voice);
    Mix_PlayChannel(voice, samples, loop ? kForever : 0);
}

void AudioDevice::stop(const AudioSource& source) {
    for (int voice = 0; voice < kVoiceCount; ++voice) {
        // A voice keeps its entry after its sound has run out, so the channel halted here may
        // already be silent.
        if (voices_[voice].source != &source) continue;
        Mix_HaltChannel(voice);
        voices_[voice] = {};
    }
}

void AudioDevice::followVolume(const AudioSource& source) {
    for (int voice = 0; voice < kVoiceCount; ++voice) {
        if (voices_[voice].source == &source) applyVolume(voice);
    }
}

Mix_Chunk* AudioDevice::samplesOf(const AudioClip& clip) {
    if (const auto found = loaded_.find(&clip); found != loaded_.end()) return found->second.get();
    Samples samples(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
    if (!samples) Log::error(Mix_GetError());
    // A failed load is stored as null too, so it is logged once and not tried again.
    return loaded_.emplace(&clip, std::move(samples)).first->second.get();
}

void AudioDevice::applyVolume(int voice) const {
    const auto& [source, volumeScale] = voices_[voice];
    // A source at 0.5 with a scale of 0.5 gives 32 of the mixer's 128.
    Mix_Volume(voice, static_cast<int>(std::lround(source->volume() * volumeScale * MIX_MAX_VOLUME)));
}

}  // namespace platform
