/*
 * Brings units onto the field and returns them to the pool. Taps, the soldier timers, the held
 * finger and the mini hero burst each settle a kind, a floor and a place, and go on to `enlist`
 * only when the floor has been reached and the pool has room. `enlist` reuses the lowest free slot
 * or grows the pool, and `deadMy` undoes it; both report to `tally`, which keeps the counts that
 * the limits read. `enlist` checks nothing itself, so its callers must do so first.
 */
#include <algorithm>
#include <cmath>

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "foundation/text/vkr_str_buffer.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "play/effects/effect.h"
#include "play/enemies/enemy.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "play/units/my.h"
#include "play/units/my_manager.h"
#include "progression/stats/data_my_prame.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/main_game_ui.h"

using platform::Random;
using platform::Vec2;

namespace {

// How much of the pool each may use. Soldiers get the least, so that they never crowd out what the player summons.
constexpr std::size_t kSoldierSlots = 3300;
constexpr std::size_t kHeroSlots = 3450;
// These limits are compared with the lowest free slot, not with a head count: soldiers fill slots
// 0 to 3299, heroes may also take 3300 to 3449, and 3450 to 3494 are left to mini heroes.
constexpr std::size_t kMiniHeroSlots = 3495;

constexpr int kMostSoldiersOfAKind = 175;

/// How far from the middle of a floor units appear.
constexpr float kEntranceX = 115;
constexpr float kMiniHeroEntranceX = 103.5f;
/// The soldiers of the ground floor walk in from outside.
constexpr Vec2 kCamp{350, 0};
/// Wider than the field of a single tap.
constexpr float kHeldFieldHalfWidth = 210;

constexpr double kWarpedHpFactor = 8;
constexpr double kWarpedAttackFactor = 1.5;

// In seconds.
constexpr float kTimerTick = 0.075f;
constexpr float kTwinDelay = 0.15f;
constexpr float kMiniHeroBurst = 60;

/// The x that lies `distance` from the middle, on the side where the floor's walk begins.
float entrance(int floor, float distance) {
    return -distance * directionOn(floor);
}

// The best floor itself counts as reached. Callers that pass `bestFloor() - 1` rely on the lower
// bound: with a best floor of 0 they ask for -1, and nobody appears.
bool isReached(int floor) {
    return floor >= 0 && floor <= DataVIro81Wrapper::bestFloor();
}

/// True every `interval` seconds.
bool comesRound(float& clock, float frameTime, float interval) {
    // Time past the interval is dropped: with an interval of 0.075 and frames of 0.02, the fourth
    // call is true at 0.08 and the clock starts again from 0.
    clock += frameTime;
    if (clock < interval) return false;
    clock = 0;
    return true;
}

}  // namespace

void MyManager::makeMy(Vec2 point) {
    const int floor = static_cast<int>(point.y / kFloorHeight);
    if (!admitsHero(floor) || (floor > 0 && floor >= mainC->enemyFloorMana->activeFloorMax)) return;

    const float ground = floor * kFloorHeight;
    // A tap more than 48 above the ground counts as 50. One at 60 gives a gate between 43 and 57,
    // and one at 3 gives a gate between 1 and 10.
    const float height = point.y - ground > 48 ? 50 : point.y - ground;
    const Vec2 gate = openSummonGate(floor, ground + std::max(height + Random::range(-7.0f, 7.0f), 1.0f));
    seC->syoukan();
    enlist(drawHeroKind(), gate, floor);
}

bool MyManager::admitsHero(int floor) const {
    if (!isReached(floor)) return false;
    if (floor < mainC->enemyFloorMana->activeFloorMin) {
        mainC->mainGameUIC->setKeikoku(L::gRtx("封印した階には召喚できませ！"));
        return false;
    }
    if (heroTimes >= GetHeroOKTimes()) {
        mainC->mainGameUIC->setKeikoku(L::gRtx("召喚レベルがたりません！"));
        return false;
    }
    return hasRoomFor(UnitKind::Hero);
}

int MyManager::drawHeroKind() const {
    // The demon's chance applies only to what the berserker's draw leaves: with 0.1 for both,
    // demons come up in 0.9 * 0.1 = 9% of the draws.
    if (Random::value() < berserkerKakuritu) return UnitKind::Berserker;
    return Random::value() < mazinKakuritu ? UnitKind::Demon : UnitKind::Hero;
}

Vec2 MyManager::openSummonGate(int floor, float y) const {
    if (Random::value() < item53YuusyanoTe) {
        // The gate opens 5 to 30 short of the first enemy present, on the side that the units come
        // from. On a floor without enemies the usual entrance below serves.
        for (const Enemy* enemy : mainC->enemyFloorMana->GetEnemyA(floor)) {
            if (!enemy) continue;
            const Vec2 gate{enemy->node().position().x - Random::range(5.0f, 30.0f) * directionOn(floor), y};
            mainC->effectC->OnSyoukan_YusyanoTe(gate);
            return gate;
        }
    }
    const Vec2 gate{entrance(floor, kEntranceX + Random::range(-15, 15)), y};
    mainC->effectC->OnSyoukan(gate);
    return gate;
}

void MyManager::makeMy(int kind) {
    const bool warped = Random::value() < skillWapuKakuritu;
    const int floor = warped ? DataVIro81Wrapper::bestFloor() - 1 : mainC->enemyFloorMana->activeFloorMin;
    if (!admitsSoldier(kind, floor)) return;

    Vec2 start = kCamp;
    if (floor > 0) {
        start = {entrance(floor, kEntranceX + Random::range(-19.5f, 19.5f)), floor * kFloorHeight};
        mainC->effectC->OnWapu(start);
        // The effect was given the floor's height; only the soldier starts higher, and `My::fall`
        // brings it down.
        start.y += Random::range(10.0f, 40.0f);
    }
    My& soldier = enlist(kind, start, floor);
    // The factors must follow `enlist`, which hands the unit its parameters. They also apply when
    // the warp leads to floor 0, where the soldier starts at the camp.
    if (warped) {
        soldier.hp.kakeru(kWarpedHpFactor);
        soldier.atk.kakeru(kWarpedAttackFactor);
    }
}

bool MyManager::admitsSoldier(int kind, int floor) const {
    return isReached(floor) && myTimes[kind] < kMostSoldiersOfAKind && hasRoomFor(kind);
}

void MyManager::makeMy_dowahu(int floor) {
    if (!isReached(floor) || !hasRoomFor(UnitKind::MiniHero)) return;
    const Vec2 gate{entrance(floor, kMiniHeroEntranceX + Random::range(-15, 15)),
                    floor * kFloorHeight + std::max(Random::range(-5.0f, 5.0f), 1.0f)};
    mainC->effectC->OnMiniSyoukan(gate);
    enlist(UnitKind::MiniHero, gate, floor);
}

// The pool.

std::size_t MyManager::firstFreeSlot() const {
    // Equals the pool's size when no slot is free, which makes `enlist` create a unit at exactly
    // that index.
    return static_cast<std::size_t>(std::ranges::find(placeOf, kFree) - placeOf.begin());
}

bool MyManager::hasRoomFor(int kind) const {
    if (UnitKind::isSoldier(kind)) return firstFreeSlot() < kSoldierSlots;
    return firstFreeSlot() < (kind == UnitKind::MiniHero ? kMiniHeroSlots : kHeroSlots);
}

My& MyManager::CreateMy() {
    My::CreateInit();
    My& unit = *poolMyC.emplace_back(&myObjLayerDead->instantiate(VKRStrBuffer::my, PMyC));
    // One index serves `poolMyC`, `clocks`, `placeOf` and `mayMove`, so all four must grow
    // together.
    unit.slot = poolMyC.size() - 1;
    clocks.addSlot();
    placeOf.push_back(kFree);
    mayMove.push_back(false);
    return unit;
}

My& MyManager::enlist(int kind, Vec2 position, int floor) {
    const std::size_t slot = firstFreeSlot();
    My& unit = slot < poolMyC.size() ? *poolMyC[slot] : CreateMy();
    slotsInUse = std::max(slotsInUse, slot + 1);
    unit.node().setParent(*myObjLayer);
    unit.setData(position, floor, kind, UnitKind::isSoldier(kind) ? tLvMyParame[kind] : *tLvMyHeroParame);
    if (skillDoping) unit.skillDopingOn(skillDopingSpeedBairitu);

    if (UnitKind::isHero(kind) || kind == UnitKind::Demon) {
        DataVIro81Wrapper::setHeroMakeSum(DataVIro81Wrapper::heroMakeSum() + 1);
    }
    tally(kind, +1);
    return unit;
}

void MyManager::deadMy(My& unit) {
    unit.node().setParent(*myObjLayerDead);
    clocks.stop(unit.slot);
    // The slot has to be free before the loop, which would otherwise stop at it. If slot 5 is the
    // last in use and 3 and 4 are free already, `slotsInUse` drops from 6 to 3.
    placeOf[unit.slot] = kFree;
    while (slotsInUse > 0 && placeOf[slotsInUse - 1] == kFree) --slotsInUse;
    tally(unit.myID, -1);
}

void MyManager::setOut(const My& unit) {
    if (mayMove[unit.slot]) return;
    mayMove[unit.slot] = true;
    settingOut.push_back(unit.slot);
}

void MyManager::restartClock(const My& unit) {
    clocks.restart(unit.slot);
}

void MyManager::setStepInterval(const My& unit, float seconds) {
    clocks.setInterval(unit.slot, seconds);
}

void MyManager::notePlace(const My& unit) {
    // A climbing or dead unit is `kAway`, not `kFree`: it stands on no floor, but its slot must
    // not go to another unit yet.
    placeOf[unit.slot] = !unit.on ? kFree : unit.kaidan || unit.dead ? kAway : unit.currentFloorNum;
}

void MyManager::tally(int kind, int change) {
    if (UnitKind::isHero(kind)) {
        heroTimes += change;
        ReSetHeriOKTimes();
    } else {
        if (UnitKind::isSoldier(kind)) myTimes[kind] += change;
        showSoldierCount();
    }
}

// Units that come by themselves.

void MyManager::runSoldierTimers(float frameTime) {
    addTime += skillDoping ? frameTime * skillDopingAddTimeBairitu : frameTime;
    if (!comesRound(addMaxLimitTime, frameTime, kTimerTick)) return;

    for (int kind = 0; kind < std::ssize(tLvMyParame); ++kind) {
        // A kind without a level or switched off keeps its timer where it is and gets nothing of
        // the time gathered since the last tick.
        if (tLvMyParame[kind].lv <= 0 || !getMyOnOff(kind)) continue;
        timeMy[kind] += addTime;
        if (timeMy[kind] > myTimeMax[kind]) spawnOnTimer(kind);
    }
    addTime = 0;
    showSoldierTimers();
}

void MyManager::spawnOnTimer(int kind) {
    const float interval = myTimeMax[kind];
    const bool headStart = Random::value() < item51BlackDopeing;
    // The timer restarts before `makeMy`, so a refused soldier costs the full wait too. An
    // interval of 10 restarts at 3 with the head start, otherwise somewhere from 0 to 0.5.
    timeMy[kind] = headStart ? interval * 0.3f : Random::range(0.0f, std::min(interval * 0.075f, 0.5f));
    makeMy(kind);

    if (Random::value() < item59RYousangataGeiborugu) {
        delayMakeHeisi.push_back(kind);
        // A wait that is already running is not extended, so twins queued meanwhile appear
        // together with the first.
        if (delayMakeTimer <= 0) delayMakeTimer = kTwinDelay;
    }
}

void MyManager::spawnTwins() {
    // Calling `makeMy` directly means that a twin neither touches the kind's timer nor draws for a
    // twin of its own.
    for (const int kind : delayMakeHeisi) makeMy(kind);
    delayMakeHeisi.clear();
}

void MyManager::summonUnderFinger(float frameTime) {
    if (!comesRound(skillHeroMutekiItibyouSyoukansuTime, frameTime, skillHeroMutekiItibyouSyoukansu)) return;
    const Vec2 point = platform::Camera::main()->screenToWorld(platform::Input::state().pointer);
    if (std::abs(point.x) < kHeldFieldHalfWidth && point.y > 0) makeMy(point);
}

void MyManager::sendMiniHeroes(float frameTime) {
    if (comesRound(skillTibiYuusyaItibyouSyoukansuTime, frameTime, skillTibiYuusyaItibyouSyoukansu)) {
        makeMy_dowahu(DataVIro81Wrapper::bestFloor() - 1);
    }
    skillTibiYuusyaTime += frameTime;
    if (skillTibiYuusyaTime >= kMiniHeroBurst) skillTibiYuusyaOffFunc();
}
