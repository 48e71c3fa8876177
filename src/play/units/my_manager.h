#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/world_values.h"
#include "play/floors/tower.h"
#include "play/units/my.h"
#include "play/units/step_clocks.h"

class AudioMana;
class ListSoldierContentMane;
class MainGame;
struct dataMyPrame;
struct SavedUnit;

/// Owns the player's units: summons and spawns them from a pool, steps them, and carries them over a restart.
class MyManager : public platform::Component {
public:
    // Set by the scene.
    MainGame* mainC = nullptr;
    AudioMana* seC = nullptr;
    ListSoldierContentMane* listSoldierContentManeC = nullptr;
    platform::Prefab<My> PMyC;

    // The life of a run.

    /// The saved units come back a moment after this.
    void gameStart();
    void gameReset();
    void UPD();
    /// Counts the units on each floor, and raises the best floor to the highest of them. It comes right after the
    /// enemies' count, `floorOnEnemy`, in the beat's bookkeeping; the units' count needs nothing of it.
    void ManaCollider2(const std::bitset<kFloorCount>& floorOnEnemy);
    /// Puts the snapshot into its record, for the caller to save.
    void saveFromAllSaveFunc();

    // Making units. Each does nothing when the pool is used up.

    /// Summons a hero on the floor of a point in the world, or tells the player why not.
    void makeMy(platform::Vec2 point);
    /// Spawns a soldier on the lowest floor that is not sealed, or near the top when it warps.
    void makeMy(int kind);
    void makeMy_dowahu(int floor);
    /// Takes a unit back into the pool.
    void deadMy(My& unit);
    /// Puts a unit that may move back into the physics step, until it rests again.
    void setOut(const My& unit);
    /// A unit's first step comes at its interval from now.
    void restartClock(const My& unit);
    /// Seconds between two steps of a unit.
    void setStepInterval(const My& unit, float seconds);
    /// Notes whether a unit stands on its floor, for the count by floor. A unit tells it whenever it sets out, climbs,
    /// reaches a floor or falls.
    void notePlace(const My& unit);

    // The units on the field.

    /// Heroes and berserkers.
    int heroTimes = 0;
    /// By floor: the units that are neither climbing nor dying.
    std::vector<int> myFloorTiems;

    [[nodiscard]] int unitsAlive() const;
    /// In use or not; it grows on demand.
    [[nodiscard]] std::span<My* const> pool() const { return poolMyC; }

    // Levels. The records belong to `ParameMane`.

    const dataMyPrame* tLvMyHeroParame = nullptr;
    std::span<const dataMyPrame> tLvMyParame;

    void setParame(const dataMyPrame& hero) { tLvMyHeroParame = &hero; }
    void setParame(std::span<const dataMyPrame> soldiers, int changedKind);
    [[nodiscard]] const dataMyPrame& getLvMyHeroParame() const { return *tLvMyHeroParame; }

    void setHeroOkTimes(int heroes);
    /// How many heroes may be alive at once, with items and skills.
    [[nodiscard]] int GetHeroOKTimes() const;
    /// Shows the heroes and their limit again.
    void ReSetHeriOKTimes() const;

    void setBerserkerKakuritu(float chance) { berserkerKakuritu = chance; }
    /// 2 when a summon can bring a demon, else 1 when it can bring a berserker, else 0.
    [[nodiscard]] int getHeroBsakaMazinNum() const;

    // The soldier kinds.

    int mySyuTimesMax = 0;
    std::vector<float> timeMy;     ///< Seconds towards each kind's next spawn.
    std::vector<float> myTimeMax;  ///< Seconds between two spawns.
    std::vector<int> myTimes;      ///< Soldiers alive.

    /// Switches a kind's spawning off, or on again.
    void myOnOffFunc(int kind);
    /// True while the kind spawns.
    [[nodiscard]] bool getMyOnOff(int kind) const { return myONOFF.at(kind) == 0; }
    void myONOFFSave();

    // Items.

    float item6KaitanSpeed = 1;                  ///< Factor on climbing.
    double item7BaersakaNouryoku = 1;            ///< Factor on the strength of berserkers and demons.
    float mazinKakuritu = 0;                     ///< Chance that a summon brings a demon.
    int item41MazinMukouDame = 0;                ///< Hits that a demon ignores.
    float item42Wapu = 0;                        ///< Chance of a warp after killing a boss.
    float item43WapuMazin = 0;                   ///< What a demon adds to that.
    float item45MazinSpeed = 0;                  ///< Added to a demon's speed.
    float item52allAttackMazin = 0;              ///< Chance that a demon strikes a whole floor.
    static inline float item60MazinnoKamen = 0;  ///< Share of its speed that a demon gains with each kill.
    static inline float item61MazinnoTi = 0;     ///< Share of an unhurt enemy's life that a demon takes at least.
    static inline platform::WorldValues ofTheGame{item60MazinnoKamen, item61MazinnoTi};

    void updateItem();

    // Skills.

    void skillDopingOn(float spawnFactor, float speedFactor);
    void skillDopingOff();

    void skillWapuOnFunc(float chance) { skillWapuKakuritu = chance; }
    void skillWapuOffFunc() { skillWapuKakuritu = 0; }

    /// The ultimate summon: more heroes at once, and one every `interval` seconds under a held finger.
    void skillHeroMutekiOnFunc(int extraHeroes, float interval);
    void skillHeroMutekiOffFunc() { skillHeroMutekiOn = false; }

    /// A minute of mini heroes, one every `interval` seconds.
    void skillTibiYuusyaOnFunc(float interval);
    void skillTibiYuusyaOffFunc() { skillTibiYuusyaiOn = false; }
    [[nodiscard]] bool isSkillDowahuOn() const { return skillTibiYuusyaiOn; }

private:
    static constexpr float kRestoreDelay = 0.26f;

    void onWake() override;
    void onPhysicsStep() override;
    void onSuspended() override;

    [[nodiscard]] bool admitsHero(int floor) const;
    [[nodiscard]] bool admitsSoldier(int kind, int floor) const;
    [[nodiscard]] int drawHeroKind() const;
    [[nodiscard]] platform::Vec2 openSummonGate(int floor, float y) const;
    [[nodiscard]] std::size_t firstFreeSlot() const;
    [[nodiscard]] bool hasRoomFor(int kind) const;
    My& enlist(int kind, platform::Vec2 position, int floor);
    [[nodiscard]] My& CreateMy();
    void tally(int kind, int change);

    void restoreSnapshot();
    void restore(const SavedUnit& saved);

    void announceBestFloor();
    void runSoldierTimers(float frameTime);
    void spawnOnTimer(int kind);
    void spawnTwins();
    void summonUnderFinger(float frameTime);
    void sendMiniHeroes(float frameTime);
    void showSoldierCount() const;
    void showSoldierTimers() const;

    std::vector<My*> poolMyC;
    /// One past the highest slot of a unit in use. New units take the lowest free slot, so the units in use gather at
    /// the bottom of the pool, and the count by floor stops here.
    std::size_t slotsInUse = 0;
    /// The units' clocks, kept here so that a frame finds the units that are due to step without reading the rest. A
    /// unit in the pool is never due.
    StepClocks clocks;
    /// By slot, as `notePlace` was told: the floor that a unit stands on, or one of these two.
    static constexpr int kAway = -1;  ///< Climbing or dying.
    static constexpr int kFree = -2;  ///< In the pool.
    std::vector<int> placeOf;
    std::vector<int> byPlace;  ///< Of the count by floor, from `kFree` up; kept only for its room.
    /// Where units are shown, and the camera's view that they were worked out for.
    platform::Camera::Projection shownThrough{.centre = platform::Vec2{0}, .extent = platform::Vec2{0}};
    My::ShownHeights shown{};
    /// The slots of the units that a physics step may move, in the pool's order. The step leaves out the rest, which
    /// it would not move (`My::restsInPhysics`); nothing that it does sets a unit out.
    std::vector<std::size_t> moving;
    /// Set out since the last physics step, which merges them into `moving`.
    std::vector<std::size_t> settingOut;
    std::vector<std::size_t> stillMoving;  ///< Of the physics step; kept only for its room.
    /// By slot: in `moving` or in `settingOut`.
    std::vector<bool> mayMove;
    platform::Node* myObjLayer = nullptr;      ///< Parent of the units in use.
    platform::Node* myObjLayerDead = nullptr;  ///< Parent of the free ones.

    float startDelay = kRestoreDelay;  ///< Seconds until the saved units come back.
    int tempBestFloor = 0;             ///< The best floor last shown.

    int heroOkTimes = 0;
    int item33DouziSyoukan = 0;  ///< Further heroes allowed.
    float berserkerKakuritu = 0;
    float item53YuusyanoTe = 0;  ///< Chance that a hero appears next to an enemy.

    std::vector<int> myONOFF;              ///< By kind: 1 when switched off.
    float myONOFFSaveTime = 0;             ///< Seconds until that is saved; not positive when it has been.
    float addTime = 0;                     ///< What the spawn timers gain at the next tick.
    float addMaxLimitTime = 0;             ///< Seconds since the last tick.
    float item51BlackDopeing = 0;          ///< Chance that a spawn timer restarts with a head start.
    float item59RYousangataGeiborugu = 0;  ///< Chance that a twin follows a soldier.
    std::vector<int> delayMakeHeisi;       ///< The kinds of the twins that are due.
    float delayMakeTimer = 0;

    bool skillDoping = false;
    float skillDopingAddTimeBairitu = 1;
    float skillDopingSpeedBairitu = 1;

    float skillWapuKakuritu = 0;

    bool skillHeroMutekiOn = false;
    int skillHeroMutekiZoukaDouzisyoukansu = 0;
    float skillHeroMutekiItibyouSyoukansu = 0;      ///< Seconds between two heroes.
    float skillHeroMutekiItibyouSyoukansuTime = 0;  ///< Seconds since the last.

    bool skillTibiYuusyaiOn = false;
    float skillTibiYuusyaTime = 0;                  ///< Seconds since the burst began.
    float skillTibiYuusyaItibyouSyoukansu = 0;      ///< Seconds between two mini heroes.
    float skillTibiYuusyaItibyouSyoukansuTime = 0;  ///< Seconds since the last.
};
