#pragma once

#include <array>
#include <bitset>
#include <span>
#include <vector>

#include "foundation/numbers/big_double_vkr.h"
#include "platform/scene/node.h"
#include "play/floors/floor_reveal.h"
#include "play/floors/floor_table.h"
#include "play/floors/tower.h"
#include "progression/tables/data_floor.h"

class AudioMana;
class Enemy;
class FloorMana;
class MainGame;

/// The dungeon: which floors are open, the enemies in their slots, and what a kill pays. Floors count from 0.
class EnemyFloorManager : public platform::Component {
public:
    /// The last floor that units may stand on without having killed its boss.
    static constexpr int zissouFloor_okFloor = 2250;

    // Set by the scene.
    MainGame* mainC = nullptr;
    AudioMana* seC = nullptr;
    FloorMana* floorMana = nullptr;
    const DataFloor* dataFloor = nullptr;
    platform::Prefab<Enemy> PEneC;
    /// The red and the gold chest that a boss is seen to carry.
    platform::Prefab<platform::Node> PDropItem, PDropGoldItem;

    /// The open floors: from the seal up to, but without, `activeFloorMax`.
    int activeFloorMin = 0, activeFloorMax = 0;
    /// Up to this floor, which a unit has warped to, new floors are revealed in a hurry.
    int activeFloorNotOnKousokuHantei = 0;
    /// The floors whose boss has been killed in this run.
    std::bitset<kFloorCount> enemyFloorBossDeadOn;
    /// The floors that held an enemy at the last beat's count. Sealed floors hold none.
    std::bitset<kFloorCount> floorOnEnemy;

    // The two steps of start-up, the start of play, a frame of it, and a new dungeon.
    void firstInit();
    void firstInit2();
    void gameStart();
    void UPD();
    void gameReset();

    // Floors and their slots.
    /// An empty slot is null, and the last one is the boss's.
    [[nodiscard]] std::span<Enemy* const> GetEnemyA(int floor) const {
        const Floor& slots = floors_[floor];
        return {slots.enemyObjC.data(), slots.size};
    }
    [[nodiscard]] int enemiesPresent() const;
    /// The height of the floor's ground, for someone who is about to stand there: its art is ordered too.
    float GetFloorY_EnemyOrMySetFloor(int floor);
    [[nodiscard]] static float GetFloorY_EnemyOrMySetFloor_NotSetFloorData(int floor) {
        return static_cast<float>(floor) * kFloorHeight;
    }
    /// Where the enemy that a unit meets first comes out of the ground.
    [[nodiscard]] platform::Vec2 getEnemyFirstPos(int floor) const { return spawnPoint(floor, 0); }
    /// `firstMake`: the floor is only just being revealed, so the enemy appears faster.
    void makeEnemy(int floor, int slot, bool firstMake);

    // The two halves of the beat's bookkeeping, with the units' count between them.
    /// Switches on the enemies of the open floors where units stand, by `myFloorTiems`, and lets the others sleep as
    /// soon as they are at rest.
    void ManaCollider3(std::span<const int> myFloorTiems);
    /// Counts the open floors that hold an enemy into `floorOnEnemy`.
    void ManaCollider1();

    // Opening and sealing.
    /// A unit starts up the stairs of `floor`.
    void myKaidanOn(int floor);
    /// An enemy has taken its killer with it, so nobody may be left to reach the stairs.
    void deadEnemyAndNotDeadMy(int floor, int slot);
    void setKousokuActiveFloor(int floor) { activeFloorNotOnKousokuHantei = floor; }
    /// Seals the floors below `floor`, but never the top five.
    void activeFloorMinOn(int floor);
    /// From now on seals all but the top `distance` floors; 0 turns that off.
    void activeFloorMinAutoSet(int distance);
    void updateActiveFloorMinAutoSet();

    // Coins.
    /// What an enemy pays. `itemBonus` counts the coin items in, and `skill` the gold rain.
    [[nodiscard]] BigDoubleVKR getCoin(int floor, int slot, bool chest, bool itemBonus, bool skill) const;
    [[nodiscard]] static double GetRankingBonusCoin();
    /// Frees the slot of a killed enemy and pays for it.
    void deleteEnemy(int floor, int slot, bool onScreen, bool chest);
    void updateItem();
    void updateItem50_whenCrystalCh();
    /// The gold rain, which multiplies coins by `factor`.
    void skillOugonkaOnFunc(double factor);
    void skillOugonkaOffFunc();

    // Chests.
    /// Places the red chests of a new run.
    void enemyDropItemSet(bool save);
    static void setBestDropGetFloor(int floor);
    /// Whether the floor's boss guards a gold chest.
    [[nodiscard]] static bool getEnemyDropGoldItem(int floor);
    [[nodiscard]] static int getEnemyDropGoldItemNextFloor(int floor);

private:
    struct Floor {
        std::array<Enemy*, DataFloor::kMaxEnemies> enemyObjC{};
        /// Seconds towards the next enemy of each empty slot.
        std::array<float, DataFloor::kMaxEnemies> enemyTime{};
        std::size_t size = 0;
        /// The parent of its enemies. Removing a node costs a search through its siblings, so they are kept few.
        platform::Node* layer = nullptr;
    };

    /// The coins of a kill out of view, paid when they would have flown in.
    struct DelayedCoin {
        BigDoubleVKR delayCoin;
        float delayCoinTime = 0;  ///< Seconds to go; 0 marks a free place.
    };

    void onStart() override;

    [[nodiscard]] bool isBossSlot(int floor, int slot) const { return slot + 1 == std::ssize(GetEnemyA(floor)); }
    [[nodiscard]] platform::Vec2 spawnPoint(int floor, int slot) const;
    /// Lets every slot fill within a moment: its timer is set to between 4.4 s and `latest`.
    void primeSlots(float latest);
    /// Regeneration and respawning.
    void UPD_Seisan();
    void revealFloors(float seconds);
    void openFloorAbove(int floor);
    void closeRunStatistics();

    void UPD_delayCoinUpdate();
    void payLater(const BigDoubleVKR& coins);
    void setGoldRain(bool on);
    /// Red chests that the floor's boss still carries in this run.
    [[nodiscard]] static int dropsLeftOn(int floor);
    [[nodiscard]] static bool goldChestLeftOn(int floor);
    void showCarriedChests(platform::Node& boss, int floor, int drops, bool gold) const;
    void collectChests(int floor) const;

    std::vector<FloorStats> stats_;
    std::vector<Floor> floors_;
    platform::Node* enemyObjLayer = nullptr;

    int setactiveFloorMin = 0;      ///< The seal that was last asked for.
    int setAutoActiveFloorMin = 0;  ///< The floors that the automatic seal leaves open.
    int activeFloorNotOn = 0;       ///< The next floor to be revealed.
    int activeFloorNotOn2 = 0;      ///< The top that the sound has last announced.
    FloorReveal reveal_;

    // Factors.
    float item5Coin = 1, item50TuboCoin = 1;
    float item18TakarabakoRitu = 1, item19TakarabakoCoin = 1;  ///< On the chance of a chest enemy, and on its coins.
    float item20KaihukuDeley = 1;                              ///< On the speed of regeneration.
    float item27EnemyHpDown = 1, item28EnemyATKDown = 1;
    double rankingBunusCoin = 1;
    double skillOugonkaBairitu = 1;
    bool skillOugonka = false;

    std::array<DelayedCoin, 25> delayedCoins_;

    // Seconds since the run's play began, and since each of the two ticks.
    float startTime = 0;
    float seisanTime = 0, delayCoinUpdateTime = 0;
};
