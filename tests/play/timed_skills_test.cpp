/*
 * Follows the player's skills from running (実行中) through cooldown (回復中) to ready (待機中), over time
 * spent in play, asleep and between launches. The state sits in the Sin50 values: a mode, a
 * running time and the moment of the start for each skill. Tests read it there, and restartWith
 * plants it there to imitate an earlier launch. The network matters because a cooldown goes by the
 * true time, while the device clock is enough to end a run.
 */
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "support/running_game.h"

namespace {

using Saved = DataVIro81Wrapper;
using SkillMode = PlayerSkillOne::SkillMode;

constexpr int kDoping = 0;
constexpr int kGoldRain = 1;

/// A save in which doping and gold rain have been bought.
class TimedSkills : public RunningGame {
protected:
    // The seventh and eighth entries belong to skills 0 and 1. The ninth is 0, so skill 2 remains
    // 未取得, not yet acquired.
    TimedSkills() { run("put heroSkillLV int[] [1,0,0,0,0,0,1,1,0,0,0,0,0]"); }

    /// Starts play after a minute on the title, with a skill as an earlier launch left it.
    void restartWith(int skill, SkillMode mode, double runningTime, double startedAgo) {
        // The state is planted after the launch and before the tap, so that play finds it when it
        // begins. The minute of sleep shows whether time on the title is wrongly counted.
        run("launch\n wait 2.3\n sleep 60");
        Saved::SetSin50_NotSave(Saved::Sin::PlayerSkill_Mode[skill], static_cast<int>(mode));
        Saved::SetSin50_NotSave(Saved::Sin::PlayerSkill_RunningTime[skill], runningTime);
        Saved::SetSin50_NotSave(Saved::Sin::PlayerSkill_NetUnixTimeStamp[skill],
                                platform::Clock::trueUtc() - startedAgo);
        run("tap 270 500\n wait 1.5");
    }

    static SkillMode mode(int skill) {
        return static_cast<SkillMode>(static_cast<int>(Saved::GetSin50(Saved::Sin::PlayerSkill_Mode[skill])));
    }
    static double runningTime(int skill) { return Saved::GetSin50(Saved::Sin::PlayerSkill_RunningTime[skill]); }
    PlayerSkillMana& skills() { return find<MainGame>()._PlayerSkillMana; }

    // The short wait lets the game act on the time slept. It also adds 0.3 seconds to each call,
    // which the margins in the tests allow for.
    void pass(double seconds) { run("sleep " + std::to_string(seconds) + "\n wait 0.3"); }
};

TEST_F(TimedSkills, RunThenCoolDownForAsLongAsTheItemsSay) {
    start();
    auto& items = find<KakeraParameMane>();
    items.LVUPITEM_GetItem(ItemId::DopingTime);
    items.LVUPITEM_GetItem(ItemId::DopingCooldown);
    // The first item lengthens the run and the second shortens the cooldown, both in percent: a
    // value of 10 would make them 33 and 540 seconds.
    const double runLength = 30 * (1 + 0.01 * items.getPara(ItemId::DopingTime));
    const double cooldown = 600 * (1 - 0.01 * items.getPara(ItemId::DopingCooldown));

    run("tap \"skill 2\"\n tap \"skill 0\"");
    EXPECT_EQ(mode(2), SkillMode::未取得);
    // With the extra waits this stops about 0.7 seconds before the end of the run, and the next
    // call goes about 0.6 past it.
    pass(runLength - 1);
    EXPECT_EQ(mode(kDoping), SkillMode::実行中);
    pass(1);
    EXPECT_EQ(mode(kDoping), SkillMode::回復中);

    // A skill that is cooling down must ignore this call. If it ran again, it would not be ready
    // when the cooldown is over.
    skills().SkillRun(kDoping);
    pass(cooldown - 2);
    EXPECT_EQ(mode(kDoping), SkillMode::回復中);
    pass(2);
    EXPECT_EQ(mode(kDoping), SkillMode::待機中);
}

TEST_F(TimedSkills, ARecoveryEndsACooldownAndSparesARunningSkillItsOwn) {
    start();
    skills().SkillRun(kDoping);
    pass(40);
    skills().SkillRun(kGoldRain);
    // One for the doping that is cooling down, and one for the gold rain, whose cooldown is still
    // to come.
    EXPECT_EQ(skills().GetPossibleRecoveryTimes(), 2);

    skills().AllRecovery();
    EXPECT_EQ(mode(kDoping), SkillMode::待機中);
    EXPECT_TRUE(skills().IsActiveSkill());
    EXPECT_EQ(skills().GetPossibleRecoveryTimes(), 0);
    // The recovery was used in advance: when its 30 seconds are over, the gold rain is ready at
    // once, without a cooldown.
    pass(31);
    EXPECT_EQ(mode(kGoldRain), SkillMode::待機中);
}

TEST_F(TimedSkills, ARunningSkillIsBackInForceAfterARestartUntilItsTimeIsUp) {
    // Started 10 seconds ago but with only 5 on its counter. The start decides: about 29 of the 30
    // seconds are over after the first pass and about 32 after the second. By the counter, the
    // skill would still be running then.
    restartWith(kGoldRain, SkillMode::実行中, 5, 10);
    const auto reward = [this] { return find<EnemyFloorManager>().getCoin(100, 0, false, true, true); };
    const BigDoubleVKR gilded = reward();
    pass(17);
    EXPECT_EQ(reward(), gilded);
    pass(3);
    EXPECT_LT(reward(), gilded);
}

TEST_F(TimedSkills, ACooldownGainsNothingFromARestartWithoutTheNetwork) {
    run("net off");
    restartWith(kDoping, SkillMode::回復中, 100, 3600);
    // Only the second or so in play is added to the 100. Neither the hour since the start nor the
    // minute on the title counts without the network.
    EXPECT_NEAR(runningTime(kDoping), 101, 1);
    run("expect \"connect to the internet\"");

    // 100 more seconds would not complete a cooldown of 600. It ends because the true time is
    // known again and the hour since the start now counts.
    run("net on\n sleep 100\n wait 3\n expect-no \"connect to the internet\"");
    EXPECT_EQ(mode(kDoping), SkillMode::待機中);
}

TEST_F(TimedSkills, TheDeviceClockEndsARunButCountsNoCooldown) {
    run("net off");
    restartWith(kDoping, SkillMode::実行中, 5, 3600);
    EXPECT_EQ(mode(kDoping), SkillMode::回復中);
    run("skew 7200\n wait 1");
    // The run's 30 seconds and about 2.5 in play make roughly 33. The two hours the clock jumped
    // are not in it.
    EXPECT_NEAR(runningTime(kDoping), 33, 1);
}

}  // namespace
