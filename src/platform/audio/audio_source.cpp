/*
 * Keeps the playing state and volume of one source and forwards its sounds to the current device.
 * The state changes even without a device, so callers see the same answers when all is silent.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_device.h"

namespace platform {

void AudioSource::play() {
    // Keeps the clip from overlapping itself. The device finds voices by source, so running
    // one-shots of this source are cut off as well.
    stop();
    playing_ = clip && isRunning();
    if (AudioDevice* device = AudioDevice::current(); device && playing_) device->play(*this, *clip, 1, loop);
}

void AudioSource::stop() {
    playing_ = false;
    if (AudioDevice* device = AudioDevice::current()) device->stop(*this);
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
    if (!isRunning()) return;
    ++oneShotCount_;
    if (AudioDevice* device = AudioDevice::current()) device->play(*this, shot, volumeScale, false);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = AudioDevice::current()) device->followVolume(*this);
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace platform
