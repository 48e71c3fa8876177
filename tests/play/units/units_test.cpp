/*
 * Plays units through summoning, combat, stairs, saving and reset in a running game, and checks
 * the step clocks and the view bounds on their own. The game tests put one unit and the ground
 * floor's boss in a known state, strike directly or let frames pass, and then read the managers'
 * counts and the unit's position. Units live in a pool whose slots are used again, so several
 * tests check that nothing of the last unit clings to the next. The clock tests drive StepClocks
 * and a simple model with the same calls and compare them at each pass.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "foundation/util/vkr_color.h"
#include "platform/render/sprite_renderer.h"
#include "play/enemies/enemy.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/update_mana.h"
#include "play/units/my.h"
#include "play/units/my_manager.h"
#include "play/units/step_clocks.h"
#include "progression/stats/data_my_prame.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"
#include "support/running_game.h"

namespace {

/// Play has begun, with levels of the test's own in place of the tables'.
class Units : public RunningGame {
protected:
    // The managers are looked up only once the game has started and run for a while. Tests assign
    // to heroLevel after this call and count on the next summon having the new strength, so it
    // must be this member that is passed and not a temporary.
    Units() {
        start();
        run("wait 1.5");
        units = &find<MyManager>();
        floors = &find<EnemyFloorManager>();
        units->setParame(heroLevel);
        units->setHeroOkTimes(5);
    }

    static dataMyPrame level(double hp, double atk) {
        return {.lv = 2, .hp = BigDoubleVKR(hp), .atk = BigDoubleVKR(atk), .speed = 100, .addTime = 1, .coinNextCost{}};
    }

    // The slot is worked out before the summon, since afterwards the new unit is no longer off.
    // With no free slot the search ends at the pool's size, which is the index of the unit that
    // the pool then grows by. An index also stays good if that growth moves the pool's storage.
    // The summon must be one that the manager accepts: a refused one leaves nothing new at the
    // slot.
    My& summon() {
        const auto slot = std::ranges::find(units->pool(), false, &My::on) - units->pool().begin();
        units->makeMy({0, 1});
        return *units->pool()[slot];
    }

    /// The ground floor's boss, with the given strength.
    Enemy& boss(double hp, double atk) {
        Enemy& enemy = *floors->GetEnemyA(0).back();
        enemy.hp = enemy.hpm = BigDoubleVKR(hp);
        enemy.atk.set(atk);
        return enemy;
    }

    // Tests the condition before the first frame, so no time passes if it holds already, and gives
    // up after 1200 frames. The condition is asked once more for the result, so it must not change
    // anything.
    bool waitUntil(std::predicate auto done) {
        for (int frame = 0; frame < 1200 && !done(); ++frame) game.frames(1);
        return done();
    }

    dataMyPrame heroLevel = level(1000, 100);
    MyManager* units = nullptr;
    EnemyFloorManager* floors = nullptr;
};

TEST_F(Units, AStrongHeroFightsItsWayUpAndTurnsAtTheStairs) {
    // Strong enough to beat any boss on the way with one blow and to survive the blow in return.
    heroLevel = level(1e20, 1e20);
    My& hero = summon();
    EXPECT_GT(hero.node().scale().x, 0);

    ASSERT_TRUE(waitUntil([&] { return hero.kaidan; }));
    EXPECT_EQ(hero.position().x, -128);
    EXPECT_EQ(floors->activeFloorMax, 2);

    // The floor number alone is not enough: the height must also have reached the upper floor's
    // ground, 128 above the lower one.
    ASSERT_TRUE(waitUntil([&] { return hero.currentFloorNum == 1 && hero.position().y == 128; }));
    run("wait 0.25");
    EXPECT_GT(hero.position().x, -128);
    EXPECT_LT(hero.node().scale().x, 0);
    // Best floors count from 1 and currentFloorNum from 0, so standing on floor 1 makes the best
    // floor 2.
    EXPECT_EQ(DataVIro81Wrapper::bestFloor(), 2);
}

TEST_F(Units, TheCountByFloorFollowsAUnitUpTheStairsAndOutOfLife) {
    // Has ManaCollider2 run before each read, so that the count reflects where the units are now.
    const auto countOn = [&](int floor) {
        units->ManaCollider2({});
        return units->myFloorTiems[floor];
    };
    heroLevel = level(1e20, 1e20);
    My& climber = summon();
    EXPECT_EQ(countOn(0), 1);
    ASSERT_TRUE(waitUntil([&] { return climber.kaidan; }));
    // A unit on the stairs belongs to neither floor.
    EXPECT_EQ(countOn(0) + countOn(1), 0);
    ASSERT_TRUE(waitUntil([&] { return climber.currentFloorNum == 1 && !climber.kaidan; }));
    EXPECT_EQ(countOn(1), 1);

    heroLevel = level(1000, 100);
    My& fallen = summon();
    EXPECT_EQ(countOn(0), 1);
    // 1001 damage against 1000 hp kills. The dead unit leaves the count at once but keeps its slot
    // until it is no longer on, which is why the reuse is checked only after the wait.
    fallen.Attack(boss(1, 1001));
    ASSERT_TRUE(fallen.dead);
    EXPECT_EQ(countOn(0), 0);
    ASSERT_TRUE(waitUntil([&] { return !fallen.on; }));
    EXPECT_EQ(&summon(), &fallen);
    EXPECT_EQ(countOn(0), 1);

    units->gameReset();
    EXPECT_EQ(countOn(0) + countOn(1), 0);
}

// The bounds must answer as the height in the viewport would, to the last bit, wherever the camera stands.
TEST(ShownHeights, AreTheLastHeightsThatTheViewportHides) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Large centres with small extents make rounding coarse. Near 3.0e5 neighbouring floats are
    // 0.03125 apart, about 4% of a view 0.75 high, so a bound that is one float off is plainly
    // wrong there.
    for (const auto& [centre, extent] :
         {std::pair{480.0f, 960.0f}, {287'654.3f, 960.0f}, {-1234.5f, 1706.7f}, {3.0e5f, 0.75f}, {0.1f, 3.0e4f}}) {
        const platform::Camera::Projection view{.centre{0, centre}, .extent{540, extent}};
        const auto inViewport = [&](float height) { return view.worldToViewport({0, height}).y; };
        const My::ShownHeights shown = My::shownHeights(view);
        SCOPED_TRACE(centre);
        // Each bound is held from both sides: the bound itself is hidden, and the next float
        // towards the view is not.
        EXPECT_LE(inViewport(shown.below), -0.1f);
        EXPECT_GT(inViewport(std::nextafter(shown.below, kInfinity)), -0.1f);
        EXPECT_GE(inViewport(shown.above), 1.1f);
        EXPECT_LT(inViewport(std::nextafter(shown.above, -kInfinity)), 1.1f);
    }
}

/// The clocks beside plain ones, a clock for each slot, which are told the same. Each pass must find the same slots
/// due, in the pool's order, with the same times to the bit.
class StepClocksBesidePlainOnes : public testing::Test {
protected:
    using Steps = std::vector<std::pair<std::size_t, float>>;

    // A slot begins stopped, with no time gathered and an interval that is never reached.
    struct PlainClock {
        bool running = false;
        float sinceStep = 0;
        float interval = StepClocks::kNever;
    };

    // Both sides grow together, so that a slot number means the same clock in each.
    void addSlots(int count) {
        for (int slot = 0; slot < count; ++slot) {
            clocks.addSlot();
            plain.emplace_back();
        }
    }
    // Clears the time but keeps the interval.
    void restart(std::size_t slot) {
        clocks.restart(slot);
        plain[slot].running = true;
        plain[slot].sinceStep = 0;
    }
    // Clears the interval as well, so a clock that is started again after a stop is not due until
    // it is given a new one.
    void stop(std::size_t slot) {
        clocks.stop(slot);
        plain[slot] = {};
    }
    void stopAll() {
        clocks.stopAll();
        std::ranges::fill(plain, PlainClock{});
    }
    // The time gathered so far stays. A shorter interval may therefore have been passed already,
    // and the clock is then due at the next pass.
    void setInterval(std::size_t slot, float seconds) {
        clocks.setInterval(slot, seconds);
        plain[slot].interval = seconds;
    }
    [[nodiscard]] float sinceStep(std::size_t slot) const { return plain[slot].sinceStep; }

    /// The slots that came due.
    Steps pass(float frameTime) {
        // The model adds the frame to each running clock and calls it due when its time is
        // strictly above the interval. The whole time is reported and the clock restarts from 0,
        // without carrying the excess over: with an interval of 0.03 and a frame of 0.05, the step
        // gets 0.05.
        Steps expected;
        for (std::size_t slot = 0; slot < plain.size(); ++slot) {
            PlainClock& clock = plain[slot];
            if (!clock.running) continue;
            clock.sinceStep += frameTime;
            if (clock.sinceStep > clock.interval) expected.emplace_back(slot, std::exchange(clock.sinceStep, 0.0f));
        }
        Steps found;
        // Copied into a list of its own before the caller moves any clock.
        for (const auto& [slot, sinceStep] : clocks.pass(frameTime)) found.emplace_back(slot, sinceStep);
        EXPECT_EQ(found, expected) << "at pass " << passes << ", of " << frameTime << " s";
        ++passes;
        // The model's list is returned, so the test goes on from the expected steps even after a
        // mismatch.
        return expected;
    }

    StepClocks clocks;
    std::vector<PlainClock> plain;
    int passes = 0;
};

TEST_F(StepClocksBesidePlainOnes, AgreeWhenAClockIsMovedBetweenTwoPasses) {
    constexpr float kFrame = 1.0f / 60;
    const auto due = [](const Steps& steps, std::size_t slot) {
        return std::ranges::count(steps, slot, &Steps::value_type::first) == 1;
    };
    addSlots(8);
    for (const auto& [slot, interval] :
         {std::pair{0, 0.022f}, {1, 0.03f}, {2, 0.06f}, {3, 0.09f}, {4, 0.122f}, {5, 0.09f}, {6, 0.5f}}) {
        restart(slot);
        setInterval(slot, interval);
    }
    // After four frames, about 0.067 s, slots 0, 1 and 2 have just stepped and stand at 0, while
    // slots 3 to 6 are still waiting.
    for (int frame = 0; frame < 4; ++frame) pass(kFrame);

    // Mid-wait: an interval that the clock has passed already, and one that it has not but will before the old one;
    // a clock that starts again; a slot whose unit goes back to the pool, and whose next unit comes before the pass.
    setInterval(3, sinceStep(3) / 2);
    // The new interval is about 0.097. Slot 4 stands at 0.083 after the next pass and at 0.1 after
    // the one that follows, which is when it is due; under its old 0.122 it would have waited
    // longer.
    setInterval(4, sinceStep(4) + 0.03f);
    restart(2);
    stop(5);
    restart(5);
    setInterval(5, 0.025f);
    const Steps next = pass(kFrame);
    EXPECT_TRUE(due(next, 3));
    EXPECT_FALSE(due(next, 4) || due(next, 2) || due(next, 5));
    EXPECT_TRUE(due(pass(kFrame), 4));

    // The units that step change their intervals, or leave, as a step may, in frames of varying length.
    for (int frame = 0; frame < 30; ++frame) {
        for (const auto& [slot, since] : pass(frame % 3 == 0 ? 0.05f : frame % 3 == 1 ? 1.0f / 144 : kFrame)) {
            // The exact comparison works because the same literal was stored. Slot 4 starts here
            // with neither value, so its first step sets 0.122 and later ones alternate.
            if (slot == 4) setInterval(slot, plain[slot].interval == 0.122f ? 0.06f : 0.122f);
            if (slot == 1 && frame > 20) stop(slot);
        }
    }

    // Two cohorts reach one interval in the same long frame, and the pool grows in between.
    restart(3);
    setInterval(3, 0.09f);
    pass(kFrame);
    addSlots(1);
    restart(8);
    setInterval(8, 0.09f);
    // Slot 3 has about 0.117 s by now and slot 8 has 0.1 s, so both pass 0.09 in this frame with
    // different times to report.
    const Steps longFrame = pass(0.1f);
    EXPECT_TRUE(due(longFrame, 3) && due(longFrame, 8));

    // A clock that reaches its interval to the bit is due only at the pass after.
    restart(6);
    // Quarters add up exactly in binary, so the clock can land on its interval: 0.5 is not above
    // 0.5, but 0.75 is. The interval is still the one set at the start, as restart keeps it.
    pass(0.25f);
    pass(0.25f);
    EXPECT_EQ(sinceStep(6), 0.5f);
    EXPECT_TRUE(std::ranges::count(pass(0.25f), std::pair<std::size_t, float>{6, 0.75f}) == 1);

    stopAll();
    // Nothing else runs after stopAll, so the pass must find this slot alone.
    restart(7);
    setInterval(7, 0.03f);
    EXPECT_EQ(pass(0.05f), (Steps{{7, 0.05f}}));
}

TEST_F(StepClocksBesidePlainOnes, AgreeThroughALongRunOfEverythingThatMovesAClock) {
    // A fixed seed with the engine's raw output repeats the same run everywhere, so a failure
    // comes back at the same pass.
    std::mt19937 random(5);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    const auto anyInterval = [&] {
        constexpr float kIntervals[] = {0.022f, 0.025f, 0.03f, 0.06f, 0.09f, 0.122f, StepClocks::kNever};
        return kIntervals[random() % std::size(kIntervals)];
    };
    addSlots(40);
    // Stops at the first failure, since every later pass could differ as a mere consequence.
    for (int frame = 0; frame < 5000 && !HasFailure(); ++frame) {
        for (int change = 0; change < 3; ++change) {
            const std::size_t slot = random() % plain.size();
            // About 30% restarts, 21% stops and 49% new intervals, as the second chance is drawn
            // only when the first fails.
            if (chance(30)) {
                restart(slot);
            } else if (chance(30)) {
                stop(slot);
            } else {
                setInterval(slot, anyInterval());
            }
        }
        if (chance(2)) addSlots(1);
        if (chance(1)) stopAll();
        // Half the frames are regular; the others last from 0 to 0.0999 s, so a pass of no time at
        // all is covered too.
        const float frameTime = chance(50) ? 1.0f / 60 : static_cast<float>(random() % 1000) / 10'000;
        for (const auto& [slot, since] : pass(frameTime)) {
            if (chance(10)) setInterval(slot, anyInterval());
            if (chance(5)) stop(slot);
        }
    }
}

// The pool's units are never due, after they die or after a reset.
TEST_F(Units, AUnitInThePoolStepsNoMore) {
    // One unit goes back by deleteObj and the other by a reset, after both have had time to get
    // moving. Their positions are read after the removal, so any later step shows up as a
    // difference.
    My& fallen = summon();
    My& reset = summon();
    run("wait 0.2");
    fallen.deleteObj();
    const platform::Vec2 fellAt = fallen.position();
    run("wait 0.5");
    EXPECT_EQ(fallen.position(), fellAt);

    units->gameReset();
    const platform::Vec2 resetAt = reset.position();
    run("wait 0.5");
    EXPECT_EQ(reset.position(), resetAt);
}

TEST_F(Units, BothStrikeAtOnceAndASurvivorIsThrownBackEvenAfterWeeksOfPlay) {
    // At 3e7 neighbouring floats are 2 apart, so a throw that lasts less than half a second cannot
    // be timed by differences of a float that large.
    UpdateMana::TimeSUM = 3e7;
    Enemy& enemy = boss(250, 300);
    My& hero = summon();
    hero.setData({0, 0}, 0, UnitKind::Hero, heroLevel);
    hero.Attack(enemy);
    // Each side takes the other's full blow: 250 - 100 and 1000 - 300.
    EXPECT_EQ(enemy.hp, 150);
    EXPECT_EQ(hero.hp, 700);

    run("wait 0.2");
    EXPECT_GT(hero.position().y, 20);
    run("wait 0.28");
    // The throw is over within 0.48 s: the unit is back on the ground exactly, to the right of
    // where it was hit.
    EXPECT_EQ(hero.position().y, 0);
    EXPECT_GT(hero.position().x, 45);
}

TEST_F(Units, AUnitThatStandsOutOfViewIsThrownBackAllTheSame) {
    constexpr int kFloor = 5;
    Enemy& enemy = boss(250, 300);
    // Moves the ground floor's boss to floor 5 by number, so that it can be struck there directly
    // without opening the floors between.
    enemy.currentFloorNum = kFloor;
    My& hero = summon();
    hero.setData({0, kFloor * kFloorHeight}, kFloor, UnitKind::Hero, heroLevel);
    run("wait 0.3");
    const float ground = hero.position().y;
    ASSERT_EQ(ground, kFloor * kFloorHeight);

    hero.Attack(enemy);
    run("wait 0.2");
    EXPECT_GT(hero.position().y, ground + 20);
    run("wait 0.28");
    EXPECT_EQ(hero.position().y, ground);
}

TEST_F(Units, ABossKillerThatFallsOpensTheNextFloorAndReturnsToThePool) {
    My& hero = summon();
    // The boss falls to the hero's 100 while its own 1001 kills the hero, so the kill has to count
    // although the killer dies in the same exchange.
    hero.Attack(boss(1, 1001));
    EXPECT_TRUE(hero.dead);
    EXPECT_EQ(floors->activeFloorMax, 2);
    EXPECT_EQ(units->heroTimes, 1);

    ASSERT_TRUE(waitUntil([&] { return !hero.on; }));
    // A fallen hero takes up a place in the count until its slot is free.
    EXPECT_EQ(units->heroTimes, 0);
    EXPECT_EQ(&summon(), &hero);
    EXPECT_EQ(hero.spriteRenderer->color(), platform::kWhite);
}

TEST_F(Units, ADemonIgnoresHitsAndTheNextUnitInItsSlotDoesNot) {
    units->mazinKakuritu = 2;
    units->item41MazinMukouDame = 3;
    MyManager::item61MazinnoTi = 0.5f;
    Enemy& enemy = boss(1e6, 10);
    My& demon = summon();
    demon.Attack(enemy);
    demon.Attack(enemy);
    EXPECT_EQ(demon.hp, 32000);
    // Half of the million has gone once and not at each hit; the two attacks together take 1500
    // more.
    EXPECT_EQ(enemy.hp, 5e5 - 1500);
    EXPECT_EQ(units->heroTimes, 0);

    demon.deleteObj();
    units->mazinKakuritu = 0;
    My& hero = summon();
    ASSERT_EQ(&hero, &demon);
    hero.Attack(enemy);
    // The new unit stands in the demon's old slot and item41MazinMukouDame is still set, yet the
    // hit of 10 lands: 1000 - 10.
    EXPECT_EQ(hero.hp, 990);
}

TEST_F(Units, ABossKillCanWarpItsKillerUpstairs) {
    units->item42Wapu = 2;
    My& hero = summon();
    hero.Attack(boss(1, 1));
    EXPECT_EQ(hero.currentFloorNum, 1);
    // The warp sets the unit down 25 above the ground of floor 1, and no stairs are involved.
    EXPECT_EQ(hero.position().y, 153);
    EXPECT_FALSE(hero.kaidan);
}

TEST_F(Units, NobodyGetsPastTheTopFloorNotEvenByAWarp) {
    constexpr int kTop = EnemyFloorManager::zissouFloor_okFloor;
    units->item42Wapu = 2;
    My& hero = summon();
    hero.setData({0, kTop * kFloorHeight}, kTop, UnitKind::Hero, heroLevel);
    Enemy& enemy = boss(1, 1);
    enemy.currentFloorNum = kTop;
    hero.Attack(enemy);

    // The unit leaves play instead of warping, its floor number stays in range and its place in
    // the count is given back.
    EXPECT_FALSE(hero.on);
    EXPECT_EQ(hero.currentFloorNum, kTop);
    EXPECT_EQ(units->heroTimes, 0);
}

TEST_F(Units, AUnitThatSlipsPastAnUnbeatenBossIsRemovedAtTheStairs) {
    My& hero = summon();
    hero.setData({-128, 0}, 0, UnitKind::Hero, heroLevel);
    // The boss is out of the way but has not been beaten, so activeFloorMax is still 1 when the
    // unit stands at the stairs.
    boss(1, 1).startAnime = true;
    floors->GetEnemyA(0).back()->setEnabled(false);
    run("wait 0.05");
    EXPECT_FALSE(hero.on);
    EXPECT_EQ(floors->activeFloorMax, 1);
}

TEST_F(Units, ASummonIsRefusedOverTheLimitAndAboveTheOpenFloors) {
    units->setHeroOkTimes(1);
    // A height of 200 belongs to floor 1, which is not open yet. The refusal must not use up the
    // limit of one, as the summon below still has to succeed.
    units->makeMy({0, 200});
    EXPECT_EQ(units->unitsAlive(), 0);

    summon();
    units->makeMy({0, 1});
    EXPECT_EQ(units->unitsAlive(), 1);

    // While this skill runs the limit does not hold, and the same summon that was just refused
    // goes through.
    units->skillHeroMutekiOnFunc(1, 1);
    units->makeMy({0, 1});
    EXPECT_EQ(units->unitsAlive(), 2);
}

TEST_F(Units, SoldiersComeOnTheirTimerUnlessSwitchedOffOrTooMany) {
    const std::vector soldiers{level(1, 0)};
    units->setParame(soldiers, 0);
    // With an addTime of 1, a wait of 1.2 s brings one soldier but not a second.
    run("wait 1.2");
    EXPECT_EQ(units->myTimes[0], 1);

    units->myOnOffFunc(0);
    run("wait 1.2");
    EXPECT_EQ(units->pool().size(), 1);

    for (int soldier = 0; soldier < 200; ++soldier) units->makeMy(0);
    // The count stops at 175 however many more are asked for.
    EXPECT_EQ(units->myTimes[0], 175);
}

TEST_F(Units, APauseAndTheQuitWriteASwitchThatWasJustFlipped) {
    units->myOnOffFunc(1);
    run("pause");
    EXPECT_EQ(VaultLoad::LoadIntArray(3, "mOO"), (std::vector{0, 1, 0}));
    run("resume\n wait 0.1");
    // Flipped after the pause has written, so only the quit can bring this one into the store.
    units->myOnOffFunc(2);
    run("quit");
    EXPECT_EQ(VaultLoad::LoadIntArray(3, "mOO"), (std::vector{0, 1, 1}));
}

TEST_F(Units, ASavedBerserkerComesBackAsAHeroWithItsWounds) {
    units->setBerserkerKakuritu(2);
    My& unit = summon();
    unit.hp.set(400);
    units->saveFromAllSaveFunc();
    // Empties the field, so that a save made before the restore would find nobody to store.
    unit.deleteObj();

    units->gameStart();
    units->saveFromAllSaveFunc();  // Must not replace the snapshot that is still to be restored.
    ASSERT_TRUE(waitUntil([&] { return unit.on; }));
    EXPECT_EQ(unit.myID, UnitKind::Hero);
    EXPECT_EQ(unit.hp, 400);
    EXPECT_EQ(unit.atk, 100);
}

TEST_F(Units, DopingEndsInEachKindsOwnColour) {
    // The units follow each other in one slot. The demon comes after the berserker, so it also
    // shows that the berserker's colour does not stay behind.
    for (const auto& [kind, colour] : {std::pair{UnitKind::Hero, platform::kWhite},
                                       {UnitKind::Berserker, VKRColor::c1045045},
                                       {UnitKind::Demon, platform::kWhite}}) {
        My& unit = summon();
        unit.setData({0, 0}, 0, kind, heroLevel);
        units->skillDopingOn(1, 2);
        EXPECT_EQ(unit.spriteRenderer->color(), VKRColor::c07111) << kind;
        units->skillDopingOff();
        EXPECT_EQ(unit.spriteRenderer->color(), colour) << kind;
        unit.deleteObj();
    }
}

TEST_F(Units, AResetClearsTheFieldAndTheSnapshot) {
    summon();
    units->saveFromAllSaveFunc();
    DataVIro81Wrapper::setBestFloor(30);
    units->gameReset();

    EXPECT_EQ(units->unitsAlive(), 0);
    EXPECT_EQ(units->heroTimes, 0);
    EXPECT_EQ(DataVIro7::inst().m5ob, std::vector<double>{});
    // The best floor starts again at 1, and the 30 lives on in the sum.
    EXPECT_EQ(DataVIro81Wrapper::bestFloor(), 1);
    EXPECT_EQ(DataVIro81Wrapper::bestFloorSum(), 30);
}

}  // namespace
