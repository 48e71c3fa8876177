/*
 * Keeps the tower's floors stocked with enemies and decides which floors are in play. The active
 * floors run from activeFloorMin up to but not including activeFloorMax; climbing or beating a
 * boss raises the upper end, and the seal raises the lower one. UPD drives the timers: empty slots
 * in that range refill, occupied ones regenerate, and new floors unfold one by one. firstInit and
 * firstInit2 must come before play, since the slot counts, clocks and base values are set there.
 * gameReset clears the run and carries its counters over into the totals.
 */
#include "play/floors/enemy_floor_manager.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "foundation/audio/audio_mana.h"
#include "foundation/text/vkr_str_buffer.h"
#include "platform/random.h"
#include "play/economy/main_parame_mana.h"
#include "play/enemies/enemy.h"
#include "play/floors/floor_mana.h"
#include "play/hub/main_game.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/main_game_ui.h"

using platform::Random;
using platform::Vec2;

namespace {

using Saved = DataVIro81Wrapper;
using PerSlot = std::array<float, DataFloor::kMaxEnemies>;

/// The slots' x on odd floors, by the number of slots.
constexpr std::array<PerSlot, DataFloor::kMaxEnemies> setPos{{
    {90},
    {0, 90},
    {-50, 20, 90},
    {-75, -20, 35, 90},
    {-90, -45, 0, 45, 90},
}};
constexpr PerSlot kSlotHP{1, 1.08f, 1.14f, 1.22f, 1.35f};
constexpr PerSlot kSlotAttack{1, 1.02f, 1.06f, 1.1f, 1.2f};
/// Factors for a boss that carries red chests.
constexpr float kCarrierHP = 1.3f;
constexpr float kCarrierAttack = 1.15f;

constexpr float kSpawnDepth = 10;
constexpr int kFirstChestFloor = 25;
/// The seal stays at least so far below the top floor.
constexpr int kNeverSealed = 5;

// In seconds.
constexpr float kCoinTick = 0.1f;
constexpr float kRespawnTick = 0.2f;
constexpr float kRespawnTime = 4.5f;
constexpr float kOpeningRush = 3;

/// How much of the wait for a slot's next enemy is waived. The lowest floors refill sooner, to keep a beginner busy.
float respawnHeadStart(int floor) {
    if (floor == 0) return Random::range(2.8f, 3.0f);
    if (floor == 1) return Random::range(1.2f, 1.6f);
    return Random::range(0.0f, 0.5f);
}

int savedTop() {
    return std::clamp(Saved::bestFloor(), 0, kFloorCount);
}

/// Adds a counter of the run to its total, and starts it again.
void carryOver(int runSlot, int totalSlot, MainParameMana& trace, const char* added, const char* cleared) {
    Saved::setGEI_NotSave(totalSlot, Saved::getGEI(totalSlot) + Saved::getGEI(runSlot));
    trace.appendResetTrace(added);
    Saved::setGEI_NotSave(runSlot, 0);
    trace.appendResetTrace(cleared);
}

}  // namespace

void EnemyFloorManager::firstInit() {
    stats_.resize(kFloorCount);
    floors_.resize(kFloorCount);
}

void EnemyFloorManager::firstInit2() {
    enemyObjLayer = &node().addChild("enemyObj");
    floorMana->FirstInit2FromEneFloorMana();

    stats_ = buildFloorTable(*dataFloor);
    // The sizes must be known before primeSlots, which sets the clocks of only that many slots.
    for (int floor = 0; floor < kFloorCount; ++floor) floors_[floor].size = stats_[floor].floatEnemyTimes;
    primeSlots(4.45f);
}

void EnemyFloorManager::gameStart() {
    // All three start equal, so floors reached earlier are not unfolded again and no sound is
    // played for them.
    activeFloorMax = activeFloorNotOn = activeFloorNotOn2 = savedTop();
    updateActiveFloorMinAutoSet();
    floorMana->gameStart();
}

void EnemyFloorManager::UPD() {
    if (!mainC->gameStartOn || mainC->pouse) return;

    const float seconds = platform::Clock::frameTime();
    startTime += seconds;
    if ((delayCoinUpdateTime += seconds) > kCoinTick) UPD_delayCoinUpdate();
    if ((seisanTime += seconds) > kRespawnTick) UPD_Seisan();
    revealFloors(seconds);
}

void EnemyFloorManager::gameReset() {
    MainParameMana& trace = *mainC->mainParaMana;
    trace.appendResetTrace("g1");
    for (Floor& floor : floors_) {
        for (Enemy*& enemy : floor.enemyObjC) {
            // The slot is emptied here because discard doesn't report back to the manager.
            if (enemy) std::exchange(enemy, nullptr)->discard();
        }
    }
    floorOnEnemy.reset();
    trace.appendResetTrace("g2");
    delayedCoins_ = {};
    trace.appendResetTrace("g3");

    enemyFloorBossDeadOn.reset();
    activeFloorMax = activeFloorNotOn = activeFloorNotOn2 = savedTop();
    activeFloorMin = 0;
    activeFloorNotOnKousokuHantei = 0;
    mainC->mainGameUIC->setHuinTimes(0);
    reveal_ = {};
    for (int floor = 1; floor < kFloorCount; ++floor) floorMana->setHeightScale(floor, 0);
    primeSlots(kRespawnTime);
    // Gives the new run its opening rush again, in which enemies appear at twelve times the normal
    // speed.
    startTime = 0;

    trace.appendResetTrace("g4");
    closeRunStatistics();
    trace.appendResetTrace("g5");
}

void EnemyFloorManager::closeRunStatistics() {
    MainParameMana& trace = *mainC->mainParaMana;
    const std::vector<int>& drops = DataVIro13::inst().enemyDropItemInfo;
    // Floors count from 0, so a best floor of 199 takes in the first 200 entries. The clamp keeps
    // the range inside the table, even if that is empty.
    const auto collected = std::clamp<std::ptrdiff_t>(Saved::getItemBestFloor() + 1LL, 0, std::ssize(drops));
    const double dropped = std::accumulate(drops.begin(), drops.begin() + collected, 0.0);

    // Only after the sum above, which depends on this value.
    Saved::setGetItemBestFloor(0);
    trace.appendResetTrace("1");
    carryOver(GeiSlot::kKills, GeiSlot::kEarlierKills, trace, "2", "3");
    carryOver(GeiSlot::kEnemiesMade, GeiSlot::kEarlierEnemiesMade, trace, "4", "5");
    enemyDropItemSet(false);
    trace.appendResetTrace("67");

    const double earlier = Saved::getGEI(GeiSlot::kItemsDropped);
    // If no total was stored yet, it is derived from the item levels alone, and this run's sum is
    // not added to it.
    const double total =
        earlier == kSlotNotSet ? KakeraParameMane::getItemLv_nkoriItemSum_Hyouziyou() : earlier + dropped;
    trace.appendResetTrace("8");
    Saved::setGEI_NotSave(GeiSlot::kItemsDropped, total);
}

int EnemyFloorManager::enemiesPresent() const {
    int present = 0;
    for (const Floor& floor : floors_) {
        for (const Enemy* enemy : floor.enemyObjC) present += enemy != nullptr;
    }
    return present;
}

float EnemyFloorManager::GetFloorY_EnemyOrMySetFloor(int floor) {
    floorMana->SetFloor(floor);
    return GetFloorY_EnemyOrMySetFloor_NotSetFloorData(floor);
}

// The row is chosen by the slot count and mirrored by the floor's direction: of two slots, slot 1
// lies at 90 or -90. A floor number past the top borrows the top floor's slot count. The point
// lies 10 below the ground, from where the enemy rises.
Vec2 EnemyFloorManager::spawnPoint(int floor, int slot) const {
    const std::size_t slots = floors_[std::min(floor, kFloorCount - 1)].size;
    return {setPos[slots - 1][slot] * static_cast<float>(directionOn(floor)),
            GetFloorY_EnemyOrMySetFloor_NotSetFloorData(floor) - kSpawnDepth};
}

// Every clock starts at 4.4 or more, and a respawn tick adds more than 0.2, so the first tick
// passes 4.5 and fills all slots of the active floors together.
void EnemyFloorManager::primeSlots(float latest) {
    for (Floor& floor : floors_) {
        for (float& time : std::span(floor.enemyTime).first(floor.size)) time = Random::range(4.4f, latest);
    }
}

void EnemyFloorManager::makeEnemy(int floor, int slot, bool firstMake) {
    Floor& home = floors_[floor];
    // Set now for the next enemy; UPD_Seisan advances this clock only while the slot is empty.
    home.enemyTime[slot] = respawnHeadStart(floor);
    Saved::setGEI_Add_NotSave(GeiSlot::kEnemiesMade);

    const bool boss = isBossSlot(floor, slot);
    const int drops = boss ? dropsLeftOn(floor) : 0;
    const bool gold = boss && goldChestLeftOn(floor);
    const FloorStats& base = stats_[floor];
    // Slot and carrier factors multiply: a boss in slot 4 with red chests has 1.35 * 1.3 = 1.755
    // times the floor's base hit points, before the item factor. With an item value of 1 the
    // chance of a chest is 0.0025 + 0.0175, or 2 percent.
    const Enemy::Data data{
        .floor = floor,
        .slot = slot,
        .boss = boss,
        .hp = base.dataFloorBaseHP.getKakeru(base.dataFloorBaseHpSc)
                  .kakeru(kSlotHP[slot] * (drops > 0 ? kCarrierHP : 1) * item27EnemyHpDown),
        .atk = base.dataFloorBaseATK.getKakeru(base.dataFloorBaseAtkSc)
                   .kakeru(kSlotAttack[slot] * (drops > 0 ? kCarrierAttack : 1) * item28EnemyATKDown),
        .appearanceSpeed = startTime < kOpeningRush ? 12.0f : (firstMake ? 6.0f : 1.0f),
        .chest = floor >= kFirstChestFloor && !isBossFloor(floor) &&
                 Random::value() < 0.0025f + 0.0175f * item18TakarabakoRitu,
        .drops = drops,
        .goldChest = gold,
    };

    if (!home.layer) home.layer = &enemyObjLayer->addChild("floor");
    Enemy& enemy = home.layer->instantiate(VKRStrBuffer::enemy, PEneC);
    // Before setData, which derives the enemy's reach from this position.
    enemy.node().setLocalPosition(spawnPoint(floor, slot));
    showCarriedChests(enemy.node(), floor, drops, gold);
    enemy.setData(data);
    if (skillOugonka) enemy.skillOugonkaOn();
    home.enemyObjC[slot] = &enemy;
}

void EnemyFloorManager::UPD_Seisan() {
    const float elapsed = std::exchange(seisanTime, 0.0f);
    for (int floor = activeFloorMin; floor < activeFloorMax; ++floor) {
        Floor& slots = floors_[floor];
        for (std::size_t slot = 0; slot < slots.size; ++slot) {
            if (Enemy* enemy = slots.enemyObjC[slot]) {
                // The item factor scales the time passed on, so it speeds up regeneration and
                // glitter alike.
                enemy->kaihukuTimeFunc(elapsed * item20KaihukuDeley);
            } else if ((slots.enemyTime[slot] += elapsed) >= kRespawnTime) {
                // True only for the topmost active floor while floors are still unfolding; its
                // enemies then rise at six times the normal speed.
                const bool beingRevealed = floor + 1 == activeFloorMax && activeFloorMax != activeFloorNotOn;
                makeEnemy(floor, static_cast<int>(slot), beingRevealed);
            }
        }
    }
}

// activeFloorNotOn is the next floor to unfold and trails activeFloorMax. The sound plays once for
// each new maximum, even if several floors are waiting, and a floor that isn't built yet holds up
// those above it.
void EnemyFloorManager::revealFloors(float seconds) {
    if (activeFloorNotOn == activeFloorMax) return;
    if (std::exchange(activeFloorNotOn2, activeFloorMax) != activeFloorMax) seC->touZouka();
    if (!floorMana->isBuilt(activeFloorNotOn)) return;

    const bool done = reveal_.advance(seconds, activeFloorNotOnKousokuHantei >= activeFloorNotOn);
    floorMana->setHeightScale(activeFloorNotOn, reveal_.scale());
    if (done) ++activeFloorNotOn;
}

// myFloorTiems is indexed by floor and must reach up to activeFloorMax. An enemy that is still
// moving when the units leave stays on, and a later pass switches it off once it is at rest.
void EnemyFloorManager::ManaCollider3(std::span<const int> myFloorTiems) {
    for (int floor = activeFloorMin; floor < activeFloorMax; ++floor) {
        const bool manned = myFloorTiems[floor] > 0;
        for (Enemy* enemy : GetEnemyA(floor)) {
            if (!enemy) continue;
            if (manned) {
                enemy->setEnebleTrue();
            } else {
                enemy->setEnebleFlase();
            }
        }
    }
}

// A dying enemy still counts as long as its slot holds it.
void EnemyFloorManager::ManaCollider1() {
    for (int floor = activeFloorMin; floor < activeFloorMax; ++floor) {
        const std::span<Enemy* const> slots = GetEnemyA(floor);
        floorOnEnemy[floor] = std::ranges::any_of(slots, [](const Enemy* enemy) { return enemy != nullptr; });
    }
}

void EnemyFloorManager::myKaidanOn(int floor) {
    if (activeFloorMax < floor + 2) openFloorAbove(floor);
}

// With activeFloorMax at 11, a boss beaten on floor 10 raises it to 12 and so opens floor 11. When
// it already equals floor + 2 the top stays, and only the automatic seal is worked out again.
void EnemyFloorManager::deadEnemyAndNotDeadMy(int floor, int slot) {
    if (isBossSlot(floor, slot) && activeFloorMax <= floor + 2) openFloorAbove(floor);
}

void EnemyFloorManager::openFloorAbove(int floor) {
    activeFloorMax = std::min(floor + 2, kFloorCount);
    updateActiveFloorMinAutoSet();
}

// Seals the floors below the wanted one. With a saved top of 50 and a request for 48, the limit is
// 45: floors 0 to 44 are sealed and 45 becomes the lowest active floor. The request is stored
// uncut, so a later update can come closer to it as the top rises. A request below the current
// minimum opens nothing again.
void EnemyFloorManager::activeFloorMinOn(int floor) {
    setactiveFloorMin = floor;
    const int highest = std::max(savedTop() - kNeverSealed, 0);
    const int wanted = std::min(floor, highest);
    activeFloorMin = std::min(activeFloorMin, highest);
    if (wanted < activeFloorMin) return;

    for (; activeFloorMin < wanted; ++activeFloorMin) {
        // Needed here, since ManaCollider1 starts at activeFloorMin and would leave an old entry
        // standing.
        floorOnEnemy[activeFloorMin] = false;
        for (Enemy*& enemy : floors_.at(activeFloorMin).enemyObjC) {
            // The slot is cleared first, as a sealed enemy won't report its end.
            if (enemy) std::exchange(enemy, nullptr)->seal();
        }
    }
    // Last, since the HUD answers by applying the seal once more.
    mainC->mainGameUIC->setHuinTimes(activeFloorMin);
}

void EnemyFloorManager::activeFloorMinAutoSet(int distance) {
    setAutoActiveFloorMin = distance;
    updateActiveFloorMinAutoSet();
}

// A positive distance makes the seal follow the top: 100 active floors and a distance of 20 ask
// for floor 80. A distance larger than the top gives a negative floor, which seals nothing.
// Otherwise the last request is tried again for as long as the minimum differs from it.
void EnemyFloorManager::updateActiveFloorMinAutoSet() {
    if (setAutoActiveFloorMin > 0) {
        activeFloorMinOn(activeFloorMax - setAutoActiveFloorMin);
    } else if (activeFloorMin != setactiveFloorMin) {
        activeFloorMinOn(setactiveFloorMin);
    }
}
