/*
 * Plays on the tower's floors in the running game and checks their enemies: what they pay, when
 * they refill, sleep and wake, and what sealing or a reset does to them. Each test enters through
 * startWithTop, which saves the best floor before play begins and then sets the manager pointer
 * that the helpers use. The tests kill bosses, let frames or seconds pass, and read the purse and
 * the records. Where an enemy is followed until it disappears, a Handle is used, as it turns false
 * once the enemy is gone.
 */
#include "play/floors/enemy_floor_manager.h"

#include <cmath>
#include <map>
#include <set>

#include "platform/render/sprite_renderer.h"
#include "play/economy/main_parame_mana.h"
#include "play/economy/reset_reporter.h"
#include "play/enemies/enemy.h"
#include "play/floors/floor_mana.h"
#include "play/hub/threed_syori.h"
#include "play/units/my_manager.h"
#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "support/running_game.h"

namespace {

using platform::Handle;
using Saved = DataVIro81Wrapper;

class Floors : public RunningGame {
protected:
    /// The camera stays at the ground, from where floors 0 to 5 are in view.
    void startWithTop(int top) {
        run("launch\n wait 2.3");
        Saved::setBestFloor(top);
        run("tap 270 500\n wait 2");
        floors = &find<EnemyFloorManager>();
    }

    // The boss is the last entry of its floor. That entry is empty between a boss's death and the
    // refill, so call this only while the boss is there.
    Enemy& boss(int floor) const { return *floors->GetEnemyA(floor).back(); }
    // Damage equal to the full health kills whatever health is left. With survives false, the unit
    // that struck dies along with the enemy.
    static void slay(Enemy& enemy, bool survives = true) { enemy.DamageOn(enemy.hpm, 1, survives); }
    static double purse() { return DataVIro7::inst().coinExp.getDouble(); }

    /// What the floor's boss pays, unless it is a chest.
    double prize(int floor) const {
        return floors->getCoin(floor, boss(floor).enemyNum, false, true, true).getDouble();
    }

    // Steps frame by frame, so that the caller can check the purse right after the enemy vanishes.
    // It gives up after 60 frames; the failed ASSERT then leaves this helper, but not the test
    // that called it.
    void waitUntilGone(Handle<Enemy> enemy) {
        for (int frame = 0; enemy && frame < 60; ++frame) game.frames(1);
        ASSERT_FALSE(enemy);
    }

    /// The first floor of the art's layer is floor 0, and so on up the first chunks.
    float heightScaleOf(int floor) { return floors->node().find("floorObj")->children()[floor]->scale().y; }

    EnemyFloorManager* floors = nullptr;
};

TEST_F(Floors, AKillPaysAtOnceInViewAndALittleLaterOutOfIt) {
    startWithTop(20);
    const double near = prize(0), far = prize(15);

    slay(boss(0));
    waitUntilGone(boss(0));
    EXPECT_DOUBLE_EQ(purse(), near);
    EXPECT_TRUE(floors->enemyFloorBossDeadOn[0]);

    slay(boss(15));
    waitUntilGone(boss(15));
    // Floor 15 is out of view, so its coins are still on their way after half a second and arrive
    // within the next.
    run("wait 0.5");
    EXPECT_DOUBLE_EQ(purse(), near);
    run("wait 0.5");
    EXPECT_DOUBLE_EQ(purse(), near + far);
    EXPECT_EQ(Saved::getGEI(GeiSlot::kKills), 2);

    // The ground floor refills sooner than the rest.
    run("wait 0.8");
    EXPECT_TRUE(floors->GetEnemyA(0).back());
    EXPECT_FALSE(floors->GetEnemyA(15).back());
    run("wait 3");
    EXPECT_TRUE(floors->GetEnemyA(15).back());
}

TEST_F(Floors, NoCoinIsLostWhenMoreKillsWaitThanTheQueueHolds) {
    startWithTop(25);
    double owed = 0;
    for (int kill = 0; kill < 30; ++kill) {
        // Each round removes the boss and puts in a new one, so that the next round finds a boss
        // to pay for. No frame passes in the loop, so no waiting payment comes due meanwhile.
        const Handle<Enemy> enemy = boss(20);
        owed += prize(20);
        enemy->discard();
        floors->deleteEnemy(20, enemy->enemyNum, false, false);
        floors->makeEnemy(20, enemy->enemyNum, false);
    }
    // A sixth of thirty equal prizes is five: 25 payments wait, and the five that find no room are
    // paid at once. The tolerance covers the rounding of the sums.
    EXPECT_NEAR(purse(), owed / 6, owed * 1e-9);
    run("wait 1");
    EXPECT_NEAR(purse(), owed, owed * 1e-9);
}

TEST_F(Floors, CoinsFollowTheSlotTheChestTheGoldRainAndTheRankings) {
    startWithTop(1);
    const double base = floors->getCoin(7, 0, false, true, true).getDouble();
    floors->skillOugonkaOnFunc(3);
    Saved::SetSin50_NotSave(Saved::Sin::RankingVal[2], 5000);
    // Called after the ranking is saved, so that the manager reckons with the new value.
    floors->updateItem();

    // The 3 is the strength given to the gold rain. The 1.5 belongs to the ranking, as it alone
    // remains in the next check, where the slot is 0 and the flags are false. Slot 4 and the chest
    // bring the 1.52 and the 10.
    EXPECT_DOUBLE_EQ(floors->getCoin(7, 4, true, true, true).getDouble(), base * 1.52 * 3 * 1.5 * 10);
    EXPECT_DOUBLE_EQ(floors->getCoin(7, 0, false, false, false).getDouble(), base * 1.5);
    // A floor beyond the tower pays what the top floor pays.
    EXPECT_EQ(floors->getCoin(9999, 0, false, false, false), floors->getCoin(kFloorCount - 1, 0, false, false, false));
    // While the gold rain lasts, enemies are tinted by lowering their blue; afterwards it is back
    // at exactly 1.
    EXPECT_LT(boss(0).spriteRenderer->color().b, 1);
    floors->skillOugonkaOffFunc();
    EXPECT_EQ(boss(0).spriteRenderer->color().b, 1);
}

TEST_F(Floors, EnemiesRunOnlyWhereUnitsStandAndRegenerateAsleep) {
    startWithTop(3);
    EXPECT_FALSE(boss(0).enabled());
    EXPECT_TRUE(floors->floorOnEnemy[2]);
    EXPECT_FALSE(floors->floorOnEnemy[3]);

    // A unit on floor 0 wakes its enemies at the next beat, and the other floors sleep on.
    MyManager& units = find<MyManager>();
    units.setHeroOkTimes(1);
    units.makeMy({0, 1});
    run("wait 0.25");
    EXPECT_EQ(units.myFloorTiems[0], 1);
    EXPECT_TRUE(floors->GetEnemyA(0).front()->enabled());
    EXPECT_FALSE(boss(1).enabled());

    // Once its floor is empty, a bouncing enemy runs on until it has landed.
    Enemy& enemy = boss(2);
    // These hold the number of units on each floor. Handing them to ManaCollider3 directly sets
    // which floors are manned without placing any unit.
    std::vector<int> manned(kFloorCount), nobody(kFloorCount);
    manned[2] = 1;
    floors->ManaCollider3(manned);
    // A hit for 15 percent of the health does not kill, so DamageOn returns false, but it sends
    // the enemy into the air.
    EXPECT_FALSE(enemy.DamageOn(enemy.hpm.getKakeru(0.15), 1, true));
    game.frames(2);
    // The floor empties while the enemy is still bouncing; stopping it now would leave it hanging
    // in the air.
    floors->ManaCollider3(nobody);
    EXPECT_TRUE(enemy.enabled());
    game.frames(2);
    EXPECT_GT(enemy.spriteRenderer->node().localPosition().y, 0);
    for (int frame = 0; frame < 60 && enemy.spriteRenderer->node().localPosition().y > 0; ++frame) game.frames(1);
    // The same call puts the enemy to sleep this time, because it is back on the ground.
    floors->ManaCollider3(nobody);
    EXPECT_FALSE(enemy.enabled());

    // The gauge shows the share of health left, 1 - 0.15. In 3.5 seconds it gains about 0.105, or
    // 0.03 a second. The same gain again would reach 1.06, so the last check also shows that
    // health stops at its maximum.
    EXPECT_NEAR(enemy.gauge->scale().x, 0.85, 1e-6);
    run("wait 3.5");
    EXPECT_NEAR(enemy.gauge->scale().x, 0.955, 0.006);
    run("wait 3.5");
    EXPECT_EQ(enemy.hp, enemy.hpm);
}

TEST_F(Floors, TheBeatStandsStillDuringAReset) {
    startWithTop(3);
    MyManager& units = find<MyManager>();
    units.setHeroOkTimes(1);
    // The flag is static and would outlast this test, so it has to be cleared again. The unit made
    // during the pause is not counted until the beat resumes.
    ThreedSyori::ThreadPause = true;
    units.makeMy({0, 1});
    run("wait 0.5");
    EXPECT_EQ(units.myFloorTiems[0], 0);
    ThreedSyori::ThreadPause = false;
    run("wait 0.25");
    EXPECT_EQ(units.myFloorTiems[0], 1);
}

TEST_F(Floors, ABossThatTakesItsKillerAlongOpensTheNextFloor) {
    startWithTop(1);
    EXPECT_EQ(heightScaleOf(1), 0);
    // No unit is left to climb the stairs, yet the kill itself has to open floor 1.
    slay(boss(0), false);
    run("wait 1.5");
    EXPECT_EQ(floors->activeFloorMax, 2);
    EXPECT_EQ(heightScaleOf(1), 1);
    EXPECT_EQ(heightScaleOf(2), 0);
    EXPECT_EQ(boss(1).node().position().y, kFloorHeight);
}

TEST_F(Floors, TheSealSparesTheTopFiveFloorsAndPaysNothing) {
    startWithTop(20);
    const Handle<Enemy> seen = boss(0), unseen = boss(14);
    // A seal up to 30 is cut down to 15, which leaves floors 15 to 19 of the twenty open.
    floors->activeFloorMinOn(30);
    EXPECT_EQ(floors->activeFloorMin, 15);
    EXPECT_FALSE(floors->floorOnEnemy[14]);
    EXPECT_TRUE(floors->floorOnEnemy[15]);
    game.frames(1);
    EXPECT_TRUE(seen);
    // One frame later the enemy in view is still there and awake, while the one out of view has
    // been removed at once.
    EXPECT_TRUE(seen->enabled());
    EXPECT_FALSE(unseen);

    // A lower seal does not open floors again. Six seconds are long enough for a refill, and the
    // sealed floors stay empty.
    floors->activeFloorMinOn(3);
    run("wait 6");
    EXPECT_EQ(floors->activeFloorMin, 15);
    EXPECT_FALSE(seen);
    EXPECT_FALSE(floors->GetEnemyA(14).back());
    EXPECT_TRUE(floors->GetEnemyA(15).back());
    EXPECT_EQ(purse(), 0);
}

TEST_F(Floors, TheAutomaticSealFollowsTheClimb) {
    startWithTop(20);
    floors->activeFloorMinAutoSet(8);
    // With 20 floors open and 8 to keep, the seal stands at 12. Climbing from floor 19 opens one
    // more, and the seal moves up with it to 13.
    EXPECT_EQ(floors->activeFloorMin, 12);
    floors->myKaidanOn(19);
    EXPECT_EQ(floors->activeFloorMin, 13);
}

TEST_F(Floors, ABossGivesItsChestsOnceAndComesBackWeaker) {
    startWithTop(100);
    Saved::setGameResetVarInt(151);
    // Copied before the kill, because the boss that returns has its own, smaller health: the old
    // value is 1.3 times the new one.
    const BigDoubleVKR carrying = boss(99).hpm;
    slay(boss(99));
    run("wait 6");
    EXPECT_EQ(Saved::notGetItemTimes(), 1);
    EXPECT_EQ(Saved::getGEI(GeiSlot::kBestItemFloorEver), 99);
    EXPECT_NEAR(BigDoubleVKR::GetWariai(carrying, boss(99).hpm), 1.3, 1e-5);
    EXPECT_FALSE(boss(99).node().find("chest"));

    // The boss is killed three more times. At 151 the gold chest slot still reads -1, at 152 the
    // kill sets it to 1, and at 153 it stays there. The ordinary chests remain at one throughout.
    for (const auto& [version, goldChests] : {std::pair{151, -1}, {152, 1}, {153, 1}}) {
        Saved::setGameResetVarInt(version);
        slay(boss(99));
        run("wait 6");
        EXPECT_EQ(Saved::getGEI(GeiSlot::kGoldChestsDropped), goldChests);
    }
    EXPECT_EQ(Saved::notGetItemTimes(), 1);
}

TEST_F(Floors, ANewDungeonDropsWhatIsOwedAndStartsFromOneFloor) {
    startWithTop(30);
    floors->activeFloorMinOn(10);
    slay(boss(20));
    waitUntilGone(boss(20));
    // When the reset starts, the boss of floor 20 is gone with its coins still waiting, and that
    // of floor 21 is only dying. The purse must end at 0, and one kill is carried into
    // kEarlierKills.
    slay(boss(21));
    floors->setKousokuActiveFloor(28);

    auto& economy = find<MainParameMana>();
    economy.start2GameReset();
    EXPECT_TRUE(ResetReporter::isNormal(economy.errorCheckStr169)) << economy.errorCheckStr169;
    run("wait 2");

    EXPECT_EQ(purse(), 0);
    EXPECT_EQ(floors->activeFloorMin, 0);
    EXPECT_EQ(floors->activeFloorMax, 1);
    EXPECT_EQ(floors->activeFloorNotOnKousokuHantei, 0);  // The next run's floors rise at their own pace.
    // The enemies present are exactly those of the ground floor, so none is left over from the
    // floors above.
    EXPECT_EQ(floors->enemiesPresent(), std::ssize(floors->GetEnemyA(0)));
    EXPECT_TRUE(floors->enemyFloorBossDeadOn.none());
    EXPECT_EQ(heightScaleOf(25), 0);
    EXPECT_EQ(Saved::getGEI(GeiSlot::kEarlierKills), 1);
    EXPECT_EQ(DataVIro13::inst().enemyDropItemInfo[19], 1);
}

TEST_F(Floors, TheWholeTowerIsBuiltAChunkAtATime) {
    startWithTop(kFloorCount);
    EXPECT_FALSE(find<FloorMana>().isBuilt(kFloorCount - 1));
    run("wait 2");
    EXPECT_EQ(std::ssize(floors->node().find("floorObj")->children()), kFloorCount);
    // Climbing from the top floor must not open a floor beyond the tower.
    floors->myKaidanOn(kFloorCount - 1);
    EXPECT_EQ(floors->activeFloorMax, kFloorCount);
}

TEST_F(Floors, EachHundredFloorsShowTheStoneOfTheirThemeAndItsRoyalWall) {
    startWithTop(kFloorCount);
    run("wait 2");

    // A part's picture, by the part's name, the floor's theme and whether it is a boss floor.
    std::map<std::tuple<std::string, int, bool>, const platform::Sprite*> looks;
    for (const auto& floor : floors->node().find("floorObj")->children()) {
        // The number comes from the height at which the floor stands, rounded because the division
        // may fall just short of a whole number.
        const int number = static_cast<int>(std::lround(floor->localPosition().y / kFloorHeight));
        for (const char* part : {"kabe", "kaidan"}) {
            const platform::Sprite* picture = floor->find(part)->get<platform::SpriteRenderer>()->sprite();
            ASSERT_NE(picture, nullptr) << part << " of floor " << number;
            const bool royal = part == std::string_view("kabe") && isBossFloor(number);
            // The first floor of each kind sets the picture; try_emplace leaves an existing entry
            // alone, so later floors are compared with that one.
            const auto [look, _] = looks.try_emplace({part, FloorMana::themeOf(number), royal}, picture);
            EXPECT_EQ(look->second, picture) << part << " of floor " << number;
        }
    }
    // Every theme is seen, each with walls and stairs of its own.
    EXPECT_EQ(looks.size(), 3 * FloorMana::kThemes);
    std::set<const platform::Sprite*> distinct;
    for (const auto& [_, picture] : looks) distinct.insert(picture);
    // Equal sizes mean that no two kinds share a picture.
    EXPECT_EQ(distinct.size(), looks.size());
    EXPECT_NE(FloorMana::themeOf(99), FloorMana::themeOf(100));
    EXPECT_EQ(FloorMana::themeOf(kFloorCount - 1), FloorMana::themeOf(kFloorCount - 6));
}

}  // namespace
