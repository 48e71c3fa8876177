/*
 * Drives the game's sound object with real audio sources and volume bars, and checks volumes,
 * saved levels and fades. The fixture wires the sources up and listens for the reset trace; a test
 * puts any old save entries in the store first and then calls begin(), which reads them. Time
 * moves on only through frames() and wait(), so a fade is checked at chosen moments.
 */
#include "foundation/audio/audio_mana.h"

#include <gmock/gmock.h>

#include "foundation/audio/reset_trace_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "save/records/data_v_iro13.h"
#include "save/vault/vault_load.h"
#include "support/temp_store.h"
#include "support/test_world.h"

namespace {

using platform::AudioSource;
using Ints = std::vector<int>;

constexpr float kFull = AudioMana::BGMVol;

struct GameSound : testing::Test, TestWorld, ResetTraceListener {
    GameSound() {
        audio.sound = effects;
        audio.bgm1 = low;
        audio.bgm2 = high;
        audio.seOk = audio.seresetOnSE = &clip;
        // The listener is static, so each test has to point it at its own fixture.
        AudioMana::listener = this;
    }

    void appendResetTrace(std::string_view letters) override { trace += letters; }

    // Height 0 puts the whole music volume on the low track, which is why later checks can compare
    // low with kFull.
    void begin() {
        audio.bgmHeni(0);
        audio.initVolume(musicBar, effectBar);
        frames();
    }

    TempStore store;
    platform::AudioClip clip;
    AudioSource& effects = root().add<AudioSource>();
    AudioSource& low = root().add<AudioSource>();
    AudioSource& high = root().add<AudioSource>();
    platform::Image& musicBar = root().addChild("music").add<platform::Image>();
    platform::Image& effectBar = root().addChild("effects").add<platform::Image>();
    AudioMana& audio = root().add<AudioMana>();
    std::string trace;
};

TEST_F(GameSound, StartsAtFullVolumeAndStepsRoundTheLevels) {
    begin();
    // The first entry is the music level and the second the effects level, with 6 as full.
    EXPECT_EQ(DataVIro13::inst().volumeA, (Ints{6, 6, 0, 0, -1}));
    EXPECT_FLOAT_EQ(low.volume(), kFull);

    EXPECT_EQ(audio.seChVoluem(effectBar), 0);
    EXPECT_FALSE(effects.enabled());
    // The level goes from 6 round to 0 and on to 2. At 0 the source is switched off, and at 2 the
    // bar settles at 2 / 6 of its width.
    EXPECT_EQ(audio.seChVoluem(effectBar), 2);
    EXPECT_TRUE(effects.enabled());
    EXPECT_FLOAT_EQ(effects.volume(), AudioMana::SEVol * 0.18f);
    wait(0.3);
    EXPECT_FLOAT_EQ(effectBar.node().scale().x, 1 / 3.0f);

    EXPECT_EQ(audio.bgmChVoluem(musicBar), 0);
    EXPECT_EQ(low.volume(), 0);
    EXPECT_TRUE(DataVIro13::inst().isSavePending());
}

TEST_F(GameSound, TakesOverTheOldLevelsBeforeDeletingThem) {
    store.put("bsv2a", Ints{4, 0});
    store.put("bgmBool", false);
    begin();
    // The old levels win over the old switch: music stays at 4 although bgmBool is false. Only the
    // entry that was taken over is deleted.
    EXPECT_EQ(store.get<Ints>("viroD13?tag=volumeA"), (Ints{4, 0, 0, 0, -1}));
    EXPECT_FALSE(VaultLoad::fileCheck("bsv2a"));
    EXPECT_TRUE(VaultLoad::fileCheck("bgmBool"));
    EXPECT_FALSE(effects.enabled());
}

TEST_F(GameSound, KeepsTheOldSwitchesWhileTheDiskIsFull) {
    store.put("bgmBool", false);
    store->setDiskFull(true);
    begin();
    // With no old levels the switch decides, so music goes to 0 and effects keep 6. The old entry
    // must stay, because the new record cannot be written.
    EXPECT_EQ(DataVIro13::inst().volumeA, (Ints{0, 6, 0, 0, -1}));
    EXPECT_TRUE(VaultLoad::fileCheck("bgmBool"));
}

TEST_F(GameSound, PlaysOneButtonSoundAFrame) {
    begin();
    AudioMana::ok();
    AudioMana::ok();
    EXPECT_EQ(effects.oneShotCount(), 1);
    frames();
    AudioMana::ok();
    EXPECT_EQ(effects.oneShotCount(), 2);
}

TEST_F(GameSound, BlendsTheTracksByHeight) {
    begin();
    // Each row holds a height and the two weights. The low weight is the square of what the high
    // one leaves: at 0.5, 1 - 0.3 = 0.7 and 0.7 * 0.7 = 0.49. Heights outside 0 to 1 act like the
    // nearest end.
    const std::array<float, 3> cases[] = {{0.5f, 0.49f, 0.3f}, {0.75f, 0.16f, 0.6f}, {3, 0, 1}, {-1, 1, 0}};
    for (const auto& [height, lowWeight, highWeight] : cases) {
        audio.bgmHeni(height);
        EXPECT_NEAR(low.volume(), kFull * lowWeight, 1e-6) << height;
        EXPECT_NEAR(high.volume(), kFull * highWeight, 1e-6) << height;
    }
}

TEST_F(GameSound, AResetFadesOutStaysSilentAndRisesOnTheFirstTrack) {
    begin();
    audio.bgmHeni(1);
    audio.gameReset();
    EXPECT_EQ(trace, "nn");
    wait(0.4);
    EXPECT_NEAR(high.volume(), kFull / 2, 1e-3);
    wait(1);
    // Changing the height during the silence must not bring the music back.
    audio.bgmHeni(0.5f);
    EXPECT_EQ(low.volume() + high.volume(), 0);
    EXPECT_EQ(effects.oneShotCount(), 1);

    audio.gameResetEnd();
    // The music returns at 0.6 of full at once and climbs from there. It is all on the low track,
    // although the height was last set to 0.5.
    EXPECT_FLOAT_EQ(low.volume(), 0.6f * kFull);
    wait(0.3);
    EXPECT_FLOAT_EQ(low.volume(), kFull);
    EXPECT_EQ(high.volume(), 0);
}

TEST_F(GameSound, ARiseIsServedBeforeAFallAndEachCallsBackOnce) {
    begin();
    audio.FeadVolume0([&] { trace += "down "; });
    wait(0.1);
    audio.FeadVolume1([&] { trace += "up "; });
    wait(1);
    // The rise asked for later finishes first, and the fall that was under way then completes, so
    // the music ends silent.
    EXPECT_EQ(trace, "up down ");
    EXPECT_EQ(low.volume(), 0);

    // The callback starts a new fade itself, so that request has to survive the end of the fade
    // that called it.
    audio.FeadVolume0([&] { audio.FeadVolume1(); });
    wait(0.3);
    EXPECT_FLOAT_EQ(low.volume(), kFull);
}

}  // namespace
