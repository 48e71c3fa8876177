/*
 * Finds sounds by name and hands out one shared clip for each file.
 */
#include "platform/audio/audio_clip.h"

#include <fmt/format.h>

#include <map>

#include "platform/host/assets.h"

namespace platform {

const AudioClip& AudioClip::named(std::string_view name) {
    static std::map<std::filesystem::path, AudioClip> clips;
    const std::filesystem::path file = assetPath(fmt::format("audio/{}.wav", name));
    if (!std::filesystem::exists(file)) throw StartupError("the sound " + file.string() + " is missing");
    // Map entries do not move, so the reference stays valid, and a name keeps one address, which
    // `AudioDevice` uses as its cache key.
    return clips.try_emplace(file, file).first->second;
}

}  // namespace platform
