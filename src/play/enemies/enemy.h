#pragma once

#include "foundation/numbers/big_double_vkr.h"
#include "platform/scene/node.h"

namespace platform {
class SpriteRenderer;
}
class MainGame;

/// A monster, a boss or a chest that stands in one slot of a floor.
///
/// Thousands exist at once, so one is enabled only while units stand on its floor, or while it appears, bounces or
/// dies.
class Enemy : public platform::Component {
public:
    struct Data {
        int floor = 0, slot = 0;
        bool boss = false;
        BigDoubleVKR hp, atk;
        float appearanceSpeed = 1;
        bool chest = false;
        int drops = 0;
        bool goldChest = false;
    };

    // Set by the scene.
    MainGame* mainC = nullptr;
    platform::SpriteRenderer* spriteRenderer = nullptr;  ///< On a child, which bounces.
    platform::Node* gaugeBack = nullptr;
    platform::Node* gauge = nullptr;

    bool startAnime = true;  ///< Still rising out of the ground.
    bool dead = false;
    bool floorBoss = false;  ///< In the floor's last slot.
    int currentFloorNum = 0;
    int enemyNum = 0;  ///< Its slot.
    BigDoubleVKR hp, hpm, atk;

    /// Once, when it has been put in its place.
    void setData(const Data& data);

    /// Whether a unit at `x` is within its reach.
    [[nodiscard]] bool GetAttackArea(float x) const {
        return x > tempAttackX - tempAttackW05 && x < tempAttackX + tempAttackW05;
    }
    /// The share of its hit points that is left.
    [[nodiscard]] float GetHPWariai() const { return static_cast<float>(BigDoubleVKR::GetWariai(hp, hpm)); }
    [[nodiscard]] bool isOutOfScreen() const;

    /// Takes a hit from a unit that `survives` the counter-hit or not. True when that kills it.
    bool DamageOn(const BigDoubleVKR& damage, int muki, bool survives);
    /// Regenerates, and glitters in the gold rain.
    void kaihukuTimeFunc(float elapsed);
    void skillOugonkaOn();
    void skillOugonkaOff();

    // Its frame, which the bookkeeping switches on and off by the units on its floor.
    void setEnebleTrue();
    /// Only if it is at rest.
    void setEnebleFlase();
    [[nodiscard]] bool enableOk() const { return !startAnime && !dead && VecD_y + jmpTime == 0; }

    // Two ends that pay nothing and leave the slot to the caller.
    /// It is seen to die, if it is in view.
    void seal();
    /// It is gone at once.
    void discard();

private:
    void onFrame() override;
    void onPhysicsStep() override;

    void placeGauge(float width);
    void showHP();
    void setBlue(float blue);
    void regenerate(float elapsed);
    void appear(float seconds);
    void shrink(float seconds);
    void startDying();
    void showRewards() const;
    /// The end of the death animation.
    void deleteObj();

    float tempAttackX = 0, tempAttackW05 = 0;  ///< The centre and the half width of its reach.
    float currentFloorY = 0;
    float h = 0;  ///< The picture's height.

    bool takarabako = false;  ///< A chest, which pays tenfold.
    int getItemTimes = 0;     ///< The red chests that it carries.
    bool getGoldItem = false;

    bool spriteROn = true;                  ///< In view, when it was last awake.
    bool deadAnimeStartFromDeadOn = false;  ///< Dying by the seal.
    float updateTime = 0;                   ///< Seconds since the last step of its animation.
    float statAnimeTime = 0, statAnimeBaisoku = 1;
    float VecD_y = 0, jmpTime = 0;  ///< The bounce: its lift, and the clock of its fall.
    float kaihukuTime = 0;

    bool skillOugonka = false;
    bool skillOugonkaMode = false;  ///< In the pale half of the glitter.
    float skillOugonkaTime = 0;
};
