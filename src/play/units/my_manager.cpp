// The manager's frame, levels, items and skills. It makes units in my_manager_summon.cpp, and saves and restores them
// in my_manager_snapshot.cpp.

#include "play/units/my_manager.h"

#include <algorithm>
#include <utility>

#include "foundation/debug/debug_mana.h"
#include "online/floor_times/floor_time_rank_mana.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"
#include "play/economy/main_parame_mana.h"
#include "play/floors/tower.h"
#include "play/hub/main_game.h"
#include "play/quests/kuesuto_mana.h"
#include "play/units/my.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/stats/parame_mane.h"
#include "progression/tables/data_my.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/vault/vault_load.h"
#include "screens/hud/main_game_ui.h"
#include "screens/hud/top_info_ui_text_mana.h"
#include "screens/lists/list_soldier_content_mane.h"

namespace {

constexpr std::string_view kSwitchesKey = "mOO";

// In seconds.
constexpr float kSwitchesSaveDelay = 10;
constexpr float kFreshTimer = 0.01f;

/// How far ahead of its step or physics step a unit is fetched into the cache.
constexpr std::size_t kStepsAhead = 4;

constexpr std::size_t kCacheLine = 64;

/// Asks for every cache line of a unit: a step and a physics step read fields on most of them.
void fetch(const My& unit) {
    const auto* bytes = reinterpret_cast<const char*>(&unit);
    for (std::size_t line = 0; line < sizeof(My); line += kCacheLine) __builtin_prefetch(bytes + line);
}

}  // namespace

void MyManager::onWake() {
    mySyuTimesMax = static_cast<int>(mainC->parameMane->dataMy->param.size());
    timeMy.assign(mySyuTimesMax, kFreshTimer);
    myTimeMax.assign(mySyuTimesMax, 0);
    myTimes.assign(mySyuTimesMax, 0);
    myONOFF = VaultLoad::LoadIntArray(mySyuTimesMax, kSwitchesKey);

    myFloorTiems.assign(kFloorCount, 0);
    myObjLayer = &node().addChild("myObj");
    myObjLayerDead = &node().addChild("myDeadObj");
}

void MyManager::gameStart() {
    startDelay = kRestoreDelay;
}

void MyManager::gameReset() {
    mainC->mainParaMana->appendResetTrace("f");
    delayMakeHeisi.clear();
    for (My* unit : poolMyC) {
        if (!unit->on) continue;
        unit->on = false;
        unit->node().setActive(false);
        unit->node().setParent(*myObjLayerDead);
    }
    clocks.stopAll();
    std::ranges::fill(placeOf, kFree);
    slotsInUse = 0;
    moving.clear();
    settingOut.clear();
    mayMove.assign(mayMove.size(), false);
    DataVIro7::inst().m5ob.emplace();
    mainC->mainParaMana->appendResetTrace("1");

    DataVIro81Wrapper::setBestFloorSum(DataVIro81Wrapper::bestFloorOrBestFloorSum());
    DataVIro81Wrapper::setBestFloor(1);
    heroTimes = 0;
    std::ranges::fill(myTimes, 0);
    std::ranges::fill(timeMy, kFreshTimer);
    showSoldierTimers();
    showSoldierCount();
    mainC->mainParaMana->appendResetTrace("f");
}

void MyManager::UPD() {
    if (mainC->pouse) return;
    const float frameTime = platform::Clock::frameTime();
    if (const platform::Camera::Projection view = platform::Camera::main()->projection(); view != shownThrough) {
        shownThrough = view;
        shown = My::shownHeights(view);
    }
    // The clocks first, then the units that are due, in the pool's order: a step changes no clock but its own.
    const std::span<const StepClocks::Due> due = clocks.pass(frameTime);
    for (std::size_t next = 0; next < due.size(); ++next) {
        // A step reads its unit first of all, which no pass since its last step has touched.
        if (next + kStepsAhead < due.size()) fetch(*poolMyC[due[next + kStepsAhead].slot]);
        poolMyC[due[next].slot]->step(due[next].sinceStep, shown);
    }
    if (!mainC->gameStartOn || mainC->kuestMana->kuestuStartMati) return;

    announceBestFloor();
    if (platform::runsOut(myONOFFSaveTime, frameTime)) myONOFFSave();
    if (DebugMana::isOn(&DebugMana::isDebugDisabledSyutugen)) return;

    if (startDelay > 0) {
        if (platform::runsOut(startDelay, frameTime)) restoreSnapshot();
        return;
    }
    runSoldierTimers(frameTime);
    if (platform::runsOut(delayMakeTimer, frameTime)) spawnTwins();
    if (skillHeroMutekiOn && mainC->mouseDown) summonUnderFinger(frameTime);
    if (skillTibiYuusyaiOn) sendMiniHeroes(frameTime);
}

void MyManager::onPhysicsStep() {
    if (mainC->pouse) return;
    // The units that set out since the last step join the others in the pool's order as this one takes them, and the
    // list of those that still move becomes the next step's.
    std::ranges::sort(settingOut);
    stillMoving.clear();
    std::size_t joined = 0;
    for (std::size_t next = 0; next < moving.size() || joined < settingOut.size();) {
        if (next + kStepsAhead < moving.size()) fetch(*poolMyC[moving[next + kStepsAhead]]);
        const bool joins = joined < settingOut.size() && (next == moving.size() || settingOut[joined] < moving[next]);
        const std::size_t slot = joins ? settingOut[joined++] : moving[next++];
        My& unit = *poolMyC[slot];
        if (unit.on) unit.FUPD();
        if (unit.on && !unit.restsInPhysics()) {
            stillMoving.push_back(slot);
        } else {
            mayMove[slot] = false;
        }
    }
    std::swap(moving, stillMoving);
    settingOut.clear();
}

void MyManager::onSuspended() {
    if (myONOFFSaveTime > 0) myONOFFSave();
}

void MyManager::ManaCollider2(const std::bitset<kFloorCount>& /*floorOnEnemy*/) {
    // The units that are away or in the pool are counted too, below the tower, so that the loop has no branch for
    // the processor to guess wrong.
    byPlace.assign(kFloorCount - kFree, 0);
    int highest = kFree;
    for (const int floor : std::span(placeOf).first(slotsInUse)) {
        ++byPlace[floor - kFree];
        highest = std::max(highest, floor);
    }
    std::ranges::copy(std::span(byPlace).subspan(-kFree), myFloorTiems.begin());
    const int bestFloor = DataVIro81Wrapper::bestFloor();
    DataVIro81Wrapper::setBestFloor(highest >= 0 ? std::max(bestFloor, highest + 1) : bestFloor);
}

int MyManager::unitsAlive() const {
    return myObjLayer ? static_cast<int>(myObjLayer->children().size()) : 0;
}

void MyManager::setParame(std::span<const dataMyPrame> soldiers, int changedKind) {
    tLvMyParame = soldiers;
    if (!isAwake()) return;  // The start of play sends every record again.

    const dataMyPrame& level = soldiers[changedKind];
    myTimeMax[changedKind] = level.addTime;
    // The first soldier of a kind that was just bought comes soon.
    if (level.lv == 1) timeMy[changedKind] = level.addTime * 0.82f - platform::Random::range(0.0f, 1.6f);
}

void MyManager::setHeroOkTimes(int heroes) {
    heroOkTimes = heroes;
    ReSetHeriOKTimes();
}

int MyManager::GetHeroOKTimes() const {
    return heroOkTimes + item33DouziSyoukan + (skillHeroMutekiOn ? skillHeroMutekiZoukaDouzisyoukansu : 0);
}

int MyManager::getHeroBsakaMazinNum() const {
    return mazinKakuritu != 0 ? 2 : berserkerKakuritu != 0 ? 1 : 0;
}

void MyManager::myOnOffFunc(int kind) {
    myONOFF.at(kind) = getMyOnOff(kind) ? 1 : 0;
    myONOFFSaveTime = kSwitchesSaveDelay;
}

void MyManager::myONOFFSave() {
    myONOFFSaveTime = VaultLoad::Save(myONOFF, kSwitchesKey) ? 0 : kSwitchesSaveDelay;
}

void MyManager::updateItem() {
    const auto value = [this](ItemId::Id item) { return mainC->kakeraParaMana->getPara(item); };
    const auto share = [&](ItemId::Id item) { return 0.01f * value(item); };

    item6KaitanSpeed = 1 + share(ItemId::ClimbSpeed);
    item7BaersakaNouryoku = 1 + share(ItemId::BerserkerPower);
    item33DouziSyoukan = static_cast<int>(value(ItemId::HeroLimit));
    mazinKakuritu = share(ItemId::DemonChance);
    item41MazinMukouDame = static_cast<int>(value(ItemId::DemonGuard));
    item42Wapu = share(ItemId::BossWarp);
    item43WapuMazin = share(ItemId::DemonWarp);
    item45MazinSpeed = value(ItemId::DemonSpeed);
    item51BlackDopeing = share(ItemId::QuickRespawn);
    item52allAttackMazin = share(ItemId::DemonSweep);
    item53YuusyanoTe = share(ItemId::HeroHand);
    item59RYousangataGeiborugu = share(ItemId::TwinSoldier);
    item60MazinnoKamen = share(ItemId::DemonMask);
    item61MazinnoTi = share(ItemId::DemonBlood);
}

void MyManager::skillDopingOn(float spawnFactor, float speedFactor) {
    skillDoping = true;
    skillDopingAddTimeBairitu = spawnFactor;
    skillDopingSpeedBairitu = speedFactor;
    for (My* unit : poolMyC) {
        if (unit->on) unit->skillDopingOn(speedFactor);
    }
}

void MyManager::skillDopingOff() {
    skillDoping = false;
    for (My* unit : poolMyC) {
        if (unit->on) unit->skillDopingOff();
    }
}

void MyManager::skillHeroMutekiOnFunc(int extraHeroes, float interval) {
    skillHeroMutekiOn = true;
    skillHeroMutekiZoukaDouzisyoukansu = extraHeroes;
    skillHeroMutekiItibyouSyoukansu = interval;
}

void MyManager::skillTibiYuusyaOnFunc(float interval) {
    skillTibiYuusyaiOn = true;
    skillTibiYuusyaItibyouSyoukansu = interval;
    skillTibiYuusyaTime = 0;
}

void MyManager::announceBestFloor() {
    const int bestFloor = DataVIro81Wrapper::bestFloor();
    if (bestFloor == tempBestFloor) return;
    tempBestFloor = bestFloor;
    mainC->mainGameUIC->topInfoUITextMana->SetBestFloor(bestFloor);
    FloorTimeRankMana::UPDBestFloor(bestFloor);
}

void MyManager::ReSetHeriOKTimes() const {
    mainC->mainGameUIC->topInfoUITextMana->SetHeroTimes(heroTimes, GetHeroOKTimes());
}

void MyManager::showSoldierCount() const {
    mainC->mainGameUIC->topInfoUITextMana->SetSoldierTimes(unitsAlive() - heroTimes);
}

void MyManager::showSoldierTimers() const {
    listSoldierContentManeC->myTimeUpdate(timeMy, myTimeMax);
}
