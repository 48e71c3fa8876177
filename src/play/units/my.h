#pragma once

#include <cstddef>
#include <optional>

#include "foundation/numbers/big_double_vkr.h"
#include "platform/math.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/world_values.h"
#include "play/units/hero_gra_mane.h"
#include "play/units/unit_kind.h"

namespace platform {
class SpriteRenderer;
}

class Effect;
class Enemy;
class EnemyFloorManager;
class MainGame;
class MyManager;

/// One of the player's units. It walks along its floor, fights what stands in its way and climbs the stairs.
///
/// Thousands are alive at once and few of them in view, so a unit keeps its own position and scale and sets its node's
/// only while it is shown.
class My : public platform::Component {
public:
    /// The highest floor that units may climb to. It keeps them from slipping past a boss that was never beaten.
    static inline int maxEnemyDeadFloor_okFloor = -99;
    static inline platform::WorldValues ofTheGame{maxEnemyDeadFloor_okFloor};
    static void gameReset() { maxEnemyDeadFloor_okFloor = -1; }

    /// Units are pooled, so one goes only with its world, and the managers that all of them share go too.
    ~My() override;

    // Set by the scene.
    platform::SpriteRenderer* spriteRenderer = nullptr;
    /// Its place in the manager's pool.
    std::size_t slot = 0;

    bool on = false;      ///< In use, not waiting in the pool.
    bool dead = false;    ///< Dying.
    bool kaidan = false;  ///< On the stairs.
    int myID = UnitKind::Hero;
    int currentFloorNum = 0;
    float speed = 0;  ///< World units a second.
    BigDoubleVKR hp;
    BigDoubleVKR atk;
    int mutekidame = 0;  ///< Hits that it still ignores.

    [[nodiscard]] platform::Vec2 position() const { return position_; }

    /// Finds the managers, which all units share.
    static void CreateInit();
    /// Starts a new life. `level` is the soldier kind's record, or else the hero's.
    void setData(platform::Vec2 position, int floor, int kind, const dataMyPrame& level);
    /// Goes back to the pool.
    void deleteObj();

    /// The heights in the world between which a unit is shown, worked out once a frame.
    struct ShownHeights {
        float below;  ///< Hidden at this height and lower.
        float above;  ///< Hidden at this height and higher.
    };
    /// Those of a frame seen through `view`: where a unit's height in the viewport lies between the two margins.
    [[nodiscard]] static ShownHeights shownHeights(const platform::Camera::Projection& view);

    /// Walks, climbs and fights for the seconds since its last step. The manager keeps the time, and steps a unit at a
    /// rate that depends on its speed and on whether it is in view.
    void step(float sinceLastStep, ShownHeights shown);
    /// Falls and hops.
    void FUPD();
    /// True while a physics step would leave it as it is: on the stairs, or standing on a floor that it may be on. It
    /// stays so until it sets out again, as the highest floor allowed only rises within a run.
    [[nodiscard]] bool restsInPhysics() const;

    /// One exchange of blows, in which both strike at once.
    void Attack(Enemy& enemy);

    void skillDopingOn(float speedFactor);
    void skillDopingOff();

private:
    enum class AnimeMode { Walk, Climb, Hit, Dead };

    /// In seconds: how often a unit steps, and the most that one step may walk for.
    struct Pace {
        float interval = 0;
        float longestWalk = 0;
    };

    /// A scripted hop, which gravity leaves alone.
    struct Jump {
        platform::Vec2 from;
        float width;
        float height;
        float duration;
        double startTime;
    };

    struct Recoil;
    static const Recoil kThrownBack;
    static const Recoil kStruckDown;
    static const Recoil kOverTheFallen;

    /// Its x cannot pass this while it hops.
    static constexpr float kWall = 132;

    static inline MainGame* mainC = nullptr;
    static inline EnemyFloorManager* enemyFloorMana = nullptr;
    static inline Effect* effectC = nullptr;
    static inline MyManager* myManaC = nullptr;

    // Setting out.
    void setAbilities(const dataMyPrame& level);
    void setLook();
    void enterFloor(int floor);
    void setSpeed();
    void setPace();

    // Moving.
    void walk();
    void climb();
    void sink();
    void fall();
    void bounce();
    void checkStall();
    void SetJump(float width, float height, float duration);
    void JumpUPD(Jump jump);

    // The stairs.
    void kaidanOn();
    void kaidanOff_nextKaidan();
    [[nodiscard]] bool isTooHigh() const;
    /// For a unit at or past the highest floor allowed: lets it go on if the boss there is beaten, or else removes it
    /// and returns true.
    bool tukinukeOn();

    // Fighting.
    void attackEnemyInReach();
    [[nodiscard]] BigDoubleVKR damageTo(const Enemy& enemy) const;
    void sweepFloor(bool survives);
    void MyDamageOn(const BigDoubleVKR& damage);
    void MyDamageOn_EnemyDead(const BigDoubleVKR& damage, bool boss);
    void takeHit(const BigDoubleVKR& damage, platform::Vec2 numberOffset);
    void recoil(const Recoil& way);
    void onEnemyWapu();
    void allowNextFloor() const;

    // Showing.
    void animeLeft() { animeMode = AnimeMode::Walk; }
    void animeUp() { animeMode = AnimeMode::Climb; }
    void animeBack() { animeMode = AnimeMode::Hit; }
    void animeDead() { animeMode = AnimeMode::Dead; }
    void animeUpd(float delta);
    void flicker();
    [[nodiscard]] bool isOutOfScreen(ShownHeights shown) const {
        return position_.y <= shown.below || position_.y >= shown.above;
    }
    void setShown(bool shown);
    void placeNode();
    void setScale(platform::Vec2 scale);

    // What every step or physics step reads stands together.
    float updateTime = 0;   ///< Seconds since the last step, while it steps.
    float longestWalk = 0;  ///< Seconds.
    platform::Vec2 position_{0};
    float currentFloorY = 0;
    float airTime = 0;
    float vecDY = 0;  ///< Upward speed of the leap out of the stairs on a sealed floor.
    bool spriteROn = true;
    bool notActiveFloor = false;  ///< Its floor is sealed.
    std::optional<Jump> jump_;

    int muki = 1;  ///< +1 to the right, -1 to the left.
    float nextFloorY = 0;
    float tempSpeed = 0;     ///< Before doping and the seal.
    float tempSpeedMax = 0;  ///< As far as a demon's kills can raise that.
    float item6KaitanSpeed = 1;
    float allAttackKakuritu = 0;
    float wapuKakuritu = 0;

    float parentTiem = 0;  ///< Seconds since `parentPos` was noted.
    platform::Vec2 parentPos{0};

    platform::Vec2 scale_{1};  ///< Its node's, negative in x where it faces right.
    const HeroGraMane::SpriteSet* heroGra = nullptr;
    AnimeMode animeMode = AnimeMode::Walk;
    float animeTime = 0;  ///< In frames of the animation.
    float deadTime = 0;   ///< Seconds of sinking.
    float deadColorUpdTime = 0;

    bool skillDoping = false;
    bool skillDopingMode = false;  ///< The lighter half of the flicker.
    float skillDopingSpeedBairitu = 1;
    float skillDopingTime = 0;
};
