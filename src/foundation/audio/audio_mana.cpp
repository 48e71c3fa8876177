/*
 * Turns saved volume levels into the volumes of one effects source and two music tracks. A track's
 * volume is a product of the reset fade's share, BGMVol, the player's factor, the world volume and
 * the track's blend weight. Buttons, height changes and fades each alter one of these and apply
 * the product again, with onFrame() advancing the fades by frame time. The levels live in the
 * saved record, so dataLoad_dataRefactoring() has to take over older saves before they are read.
 */
#include "foundation/audio/audio_mana.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/audio/reset_trace_listener.h"
#include "foundation/util/transform_extension.h"
#include "platform/audio/audio_source.h"
#include "platform/time/tween.h"
#include "platform/ui/image.h"
#include "save/records/data_v_iro13.h"
#include "save/vault/vault_load.h"

using platform::Clock;
using platform::Image;

namespace {

// The slots of the saved `volumeA`. The last one marks that older settings have been taken over.
constexpr std::size_t kMusic = 0;
constexpr std::size_t kEffects = 1;
constexpr std::size_t kSlotCount = 5;
constexpr int kMigrated = -1;

constexpr int kLevelStep = 2;
constexpr int kHighestLevel = 6;

/// By level. The odd levels come only from older saves.
using Factors = std::array<float, kHighestLevel + 1>;
constexpr Factors kMusicFactors{0, 0, 0.3f, 0, 0.6f, 0, 1};
constexpr Factors kEffectFactors{0, 0, 0.18f, 0, 0.45f, 0, 1};
constexpr float kInaudible = 0.0001f;

// Older saves hold either both levels, or a switch for each.
constexpr std::string_view kOldLevelsKey = "bsv2a";
constexpr std::array<std::string_view, 2> kOldSwitchKeys{"bgmBool", "seBool"};

constexpr float kBarSeconds = 0.15f;
constexpr float kWorldFadeSeconds = 0.25f;
constexpr float kResetFadeSeconds = 0.8f;
constexpr float kResetSoundAtShare = 0.975f;
constexpr float kRiseFromShare = 0.6f;
constexpr float kRiseSeconds = 0.25f;

// Pads a shorter record with zeros, so that indexing by slot stays in bounds and an unmarked
// record reads as not yet migrated.
std::vector<int>& savedLevels() {
    std::vector<int>& levels = DataVIro13::inst().volumeA;
    if (levels.size() < kSlotCount) levels.resize(kSlotCount);
    return levels;
}

// A level outside 0 to 6 gives silence instead of a read past the array.
float factorOf(const Factors& factors, int level) {
    return level >= 0 && level <= kHighestLevel ? factors[level] : 0;
}

float barLength(int level) {
    return static_cast<float>(level) / kHighestLevel;
}

/// Fills `levels` from the plain keys of an older save, and returns the keys that it found.
std::vector<std::string_view> readOldLevels(std::vector<int>& levels) {
    if (VaultLoad::fileCheck(kOldLevelsKey)) {
        std::ranges::copy(VaultLoad::LoadIntArray(2, kOldLevelsKey), levels.begin());
        return {kOldLevelsKey};
    }

    std::vector<std::string_view> found;
    for (const std::size_t slot : {kMusic, kEffects}) {
        // A switch has no levels between, so on becomes 6 and off becomes 0.
        levels[slot] = VaultVarIro::LoadBool(true, kOldSwitchKeys[slot]) ? kHighestLevel : 0;
        if (VaultLoad::fileCheck(kOldSwitchKeys[slot])) found.push_back(kOldSwitchKeys[slot]);
    }
    return found;
}

void migrateLevels() {
    std::vector<int>& levels = savedLevels();
    // Without this check, old keys that outlived a failed save would overwrite levels chosen
    // since.
    if (levels.back() != 0) return;

    const auto oldKeys = readOldLevels(levels);
    levels.back() = kMigrated;

    // The old keys go only when what replaces them is on the disk.
    DataVIro13& record = DataVIro13::inst();
    record.DelaySAVE();
    // With no old keys there is nothing to delete, and the write is left to DelaySAVE().
    if (!oldKeys.empty() && record.SAVE()) std::ranges::for_each(oldKeys, VaultLoad::Delete);
}

int stepLevel(std::size_t slot, Image& bar) {
    int& level = savedLevels()[slot];
    // 4 becomes 6, while 5 and 6 both lie above 6 - 2 and wrap to 0.
    level = level > kHighestLevel - kLevelStep ? 0 : level + kLevelStep;
    DataVIro13::inst().DelaySAVE();

    platform::Node& node = bar.node();
    // Only the bar is animated; the level itself has already changed.
    platform::tweenScale(node, {barLength(level), node.scale().y}, kBarSeconds).ease(platform::Ease::InOutExpo).play();
    return level;
}

/// Marks a fade as over before calling back, since the callback may ask for the next.
void finish(std::optional<AudioMana::Callback>& fade) {
    const std::optional<AudioMana::Callback> done = std::exchange(fade, std::nullopt);
    // Two tests, because a fade asked for without a callback holds an empty std::function inside a
    // present optional.
    if (done && *done) (*done)();
}

}  // namespace

void AudioMana::dataLoad_dataRefactoring() {
    if (std::exchange(initOK, true)) return;
    migrateLevels();
    applyEffectVolume();
}

float AudioMana::getSEVl() const {
    return factorOf(kEffectFactors, savedLevels()[kEffects]);
}

float AudioMana::getBGMVl() const {
    return factorOf(kMusicFactors, savedLevels()[kMusic]) * worldVolume;
}

void AudioMana::setVolumeBGM() {
    applyMusicVolume(1);
}

void AudioMana::initVolume(Image& bgmBar, Image& seBar) {
    dataLoad_dataRefactoring();
    TransformExtension::SetScaleX(bgmBar.node(), barLength(savedLevels()[kMusic]));
    TransformExtension::SetScaleX(seBar.node(), barLength(savedLevels()[kEffects]));
    setVolumeBGM();
    applyEffectVolume();
}

int AudioMana::bgmChVoluem(Image& bar) {
    const int level = stepLevel(kMusic, bar);
    setVolumeBGM();
    return level;
}

int AudioMana::seChVoluem(Image& bar) {
    const int level = stepLevel(kEffects, bar);
    applyEffectVolume();
    return level;
}

void AudioMana::ok() {
    if (inst && !std::exchange(inst->thisFrameOneShot, true)) inst->play(inst->seOk);
}

void AudioMana::buy() {
    if (inst) inst->play(inst->seBuy);
}

void AudioMana::bgmHeni(float height) {
    height = std::max(height, 0.0f);
    const float eased = 0.8f * height * height + 0.2f * height;
    bgm2HeniW = std::min(eased, 1.0f);
    bgm1HeniW = (1 - bgm2HeniW) * (1 - bgm2HeniW);

    // While a reset fades or holds the music silent, the weights are stored but not applied, since
    // setVolumeBGM() would bring the tracks back at their full share.
    const bool resetting = reset_ != Reset::Idle && reset_ != Reset::Rising;
    if (std::exchange(tempBgmHeniW, eased) != eased && !resetting) setVolumeBGM();
}

void AudioMana::gameReset() {
    if (listener) listener->appendResetTrace("n");
    reset_ = Reset::Starting;
    bgmTime = 0;
    setVolumeBGM();
    if (listener) listener->appendResetTrace("n");
}

void AudioMana::gameResetEnd() {
    reset_ = Reset::Rising;
    bgmTime = 0;
    bgm1HeniW = 1;
    bgm2HeniW = 0;
    applyMusicVolume(kRiseFromShare);
    // Switching each source off and on is what starts its track from the top; a change of volume
    // would let it play on.
    for (const auto& track : {bgm1, bgm2}) {
        track->setEnabled(false);
        track->setEnabled(true);
    }
}

void AudioMana::onFrame() {
    thisFrameOneShot = false;
    if (reset_ == Reset::Starting || reset_ == Reset::FadingOut) stepResetFade();
    if (reset_ == Reset::Rising) stepResetRise();
    if (funcFeadVolume1 || funcFeadVolume0) stepWorldFade();
}

void AudioMana::play(const platform::AudioClip* clip) {
    if (clip) sound->playOneShot(*clip);
}

void AudioMana::applyEffectVolume() {
    sound->setVolume(SEVol * getSEVl());
    // Level 0 gives volume 0, which disables the source altogether until a higher level is
    // applied.
    sound->setEnabled(sound->volume() > kInaudible);
}

void AudioMana::applyMusicVolume(float share) {
    const float volume = share * BGMVol * getBGMVl();
    bgm1->setVolume(volume * bgm1HeniW);
    bgm2->setVolume(volume * bgm2HeniW);
}

// The share falls from 1 to 0 in 0.8 seconds and passes 0.975 after 0.02, when the reset sound
// plays. One very long frame can run through both changes of state below, and the sound still
// plays once. Silent then lasts until gameResetEnd().
void AudioMana::stepResetFade() {
    bgmTime += Clock::frameTime();
    const float share = 1 - bgmTime / kResetFadeSeconds;
    applyMusicVolume(share);

    if (reset_ == Reset::Starting && share <= kResetSoundAtShare) {
        reset_ = Reset::FadingOut;
        resetOnSE();
    }
    if (share <= 0) reset_ = Reset::Silent;
}

// Halfway, at 0.125 seconds, the share is 0.6 + 0.4 * 0.5 = 0.8.
void AudioMana::stepResetRise() {
    bgmTime += Clock::frameTime();
    const float share = kRiseFromShare + (1 - kRiseFromShare) * bgmTime / kRiseSeconds;
    applyMusicVolume(std::min(share, 1.0f));
    if (share >= 1) reset_ = Reset::Idle;
}

void AudioMana::stepWorldFade() {
    const bool rising = funcFeadVolume1.has_value();
    const float step = Clock::frameTime() / kWorldFadeSeconds;
    // The clamp lands exactly on 0 or 1, which the equality tests below depend on. A frame of 0.05
    // seconds moves the volume by 0.2.
    worldVolume = std::clamp(worldVolume + (rising ? step : -step), 0.0f, 1.0f);
    setVolumeBGM();

    if (rising && worldVolume == 1) finish(funcFeadVolume1);
    if (!rising && worldVolume == 0) finish(funcFeadVolume0);
}
