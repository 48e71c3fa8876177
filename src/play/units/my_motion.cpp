/*
 * Moves a single unit and ends it when its way is over. `step` takes the time since the unit's
 * last step and walks, climbs or sinks it, while `FUPD` handles falling and bouncing by fixed
 * amounts per call; both can carry a jump on. They share `position_` and the states `dead`,
 * `kaidan`, `jump_` and `airTime`, which decide which motion applies. Several of these paths can
 * end the unit through `deleteObj`, so callers have to check before they go on.
 */
#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "platform/render/sprite_renderer.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "play/hub/update_mana.h"
#include "play/units/my.h"
#include "play/units/my_manager.h"
#include "screens/tutorial/top_floor_logo.h"

using platform::Random;
using platform::Vec2;

namespace {

/// A unit that walks past the first x steps back to the second and climbs there.
constexpr float kStairsReach = 129;
constexpr float kStairsX = 128;
constexpr float kClimbSpeedFactor = 0.6f;

// In seconds.
constexpr float kSinkTime = 0.7f;
constexpr float kDarkenPeriod = 0.08f;
constexpr float kStallTime = 5;

constexpr float kSinkSpeed = 10.5f;

}  // namespace

void My::step(float sinceLastStep, ShownHeights shown) {
    updateTime = sinceLastStep;
    if (!dead && isTooHigh() && tukinukeOn()) return;

    if (dead) {
        sink();
    } else if (kaidan) {
        climb();
    } else if (airTime == 0 && !jump_) {
        walk();
        // Walking may have ended the unit or put it on the stairs, and in neither case may it
        // attack.
        if (on && !kaidan) attackEnemyInReach();
    } else if (notActiveFloor) {
        walk();
    }
    if (!on) return;

    if (spriteROn && skillDoping) flicker();
    if (spriteROn && jump_) JumpUPD(*jump_);
    if (const bool inView = !isOutOfScreen(shown); inView != spriteROn) setShown(inView);
    placeNode();
    animeUpd(updateTime);
    checkStall();
}

void My::FUPD() {
    if (kaidan || (isTooHigh() && tukinukeOn())) return;

    if (jump_) {
        JumpUPD(*jump_);
    } else {
        fall();
        if (vecDY != 0) bounce();
    }
    placeNode();
}

// Has to mirror `FUPD`: true only where that would leave the position alone. A unit that is too
// high does not rest, because `FUPD` still has to decide whether to end it.
bool My::restsInPhysics() const {
    return kaidan || (!jump_ && airTime == 0 && vecDY == 0 && position_.y <= currentFloorY && !isTooHigh());
}

void My::walk() {
    position_.x += std::min(updateTime, longestWalk) * speed * muki;
    // Multiplying by `muki` covers both directions: at -130 with `muki` -1 the product is 130, and
    // the unit is set back to -128.
    if (position_.x * muki > kStairsReach) {
        position_.x = kStairsX * muki;
        kaidanOn();
    }
}

void My::climb() {
    const float rise = speed * updateTime;
    position_.y += notActiveFloor ? rise : rise * kClimbSpeedFactor * item6KaitanSpeed;
    if (position_.y > nextFloorY) {
        position_.y = nextFloorY + 2;
        kaidanOff_nextKaidan();
    }
}

void My::sink() {
    // A body still in the air waits here until `fall` has brought it down. At 0.7 seconds it has
    // sunk 7.35 and its height scale is 0.3.
    if (position_.y > currentFloorY) return;

    deadTime += updateTime;
    position_.y = currentFloorY - kSinkSpeed * deadTime;
    setScale(Vec2{scale_.x, 0.8f - deadTime / 1.4f});

    deadColorUpdTime += updateTime;
    if (deadColorUpdTime >= kDarkenPeriod) {
        deadColorUpdTime = 0;
        const float grey = 1 - deadTime / 0.6f;
        spriteRenderer->setColor({grey, grey, grey, spriteRenderer->color().a});
    }
    if (deadTime >= kSinkTime) deleteObj();
}

void My::fall() {
    // `vecDY` is left alone here, so that a unit on the ground with upward speed is still lifted
    // by `bounce`.
    if (position_.y <= currentFloorY) {
        airTime = 0;
        return;
    }
    // The drop grows with each call, about 0.65 on the first and 1.30 on the second, whatever the
    // frame time.
    airTime += 0.076f;
    position_.y -= (0.0009f + airTime * 1.15f * 9.81f) * 0.76f;
    if (position_.y <= currentFloorY) {
        position_.y = currentFloorY;
        vecDY = airTime = 0;
        if (!dead) animeLeft();
    }
}

void My::bounce() {
    position_.x = std::clamp(position_.x, -kWall, kWall);
    position_.y += vecDY * 0.043f * 0.77f;
    vecDY = std::max(vecDY * 0.969f - 0.009f, 0.0f);
}

void My::checkStall() {
    parentTiem += updateTime;
    if (parentTiem <= kStallTime) return;
    parentTiem = 0;
    // Only the places at two checks are compared. A unit found on the same spot is removed at
    // once, without sinking.
    if (glm::distance(position_, parentPos) < 0.00001f) {
        dead = true;
        deleteObj();
    } else {
        parentPos = position_;
    }
}

void My::SetJump(float width, float height, float duration) {
    myManaC->setOut(*this);
    jump_ = {
        .from = position_, .width = width, .height = height, .duration = duration, .startTime = UpdateMana::TimeSUM};
}

// The jump is taken by value because `jump_` is reset below while its numbers are still needed.
// The position follows from the start and the total time, so `step` and `FUPD` may both call this.
void My::JumpUPD(const Jump jump) {
    const float progress = static_cast<float>(UpdateMana::TimeSUM - jump.startTime) / jump.duration;

    // Both are shares: of the width, slowing down, and of the height, up and down again.
    float across = 1;
    float up = 0;
    if (progress < 1) {
        const float left = 1 - progress;
        across = 1 - 0.6f * left * left - 0.4f * left;
        const float eased = 0.1f * across + 0.9f * progress;
        const float arc = eased - eased * eased;
        // Halfway, `across` is 0.65, `eased` 0.515 and `up` about 1, the top of the arc.
        up = 5 * arc - 4 * arc * arc;
    } else {
        jump_.reset();
        if (!dead) animeLeft();
    }
    position_ = {std::clamp(jump.from.x + across * jump.width, -kWall, kWall), jump.from.y + up * jump.height};
}

void My::kaidanOn() {
    const bool allowed = currentFloorNum < std::min(maxEnemyDeadFloor_okFloor, EnemyFloorManager::zissouFloor_okFloor);
    if (!allowed && tukinukeOn()) return;

    animeUp();
    kaidan = true;
    // `notePlace` reads `kaidan`, so the flag must be set before.
    myManaC->notePlace(*this);
    enemyFloorMana->myKaidanOn(currentFloorNum);
    item6KaitanSpeed = myManaC->item6KaitanSpeed;
}

void My::kaidanOff_nextKaidan() {
    kaidan = false;
    myManaC->setOut(*this);
    enterFloor(currentFloorNum + 1);
    setScale(scale_ * Vec2{-1, 1});
    animeLeft();

    if (notActiveFloor) {
        vecDY = 60 + 40 * Random::value();
        position_.y += 4 + 10 * Random::value();
    } else {
        vecDY = airTime = 0;
        jump_.reset();
    }
}

// A unit may stand on the limit floor itself, but `kaidanOn` lets it climb from there only if
// `tukinukeOn` agrees.
bool My::isTooHigh() const {
    return currentFloorNum > std::min(maxEnemyDeadFloor_okFloor, EnemyFloorManager::zissouFloor_okFloor);
}

// True means that the unit has been ended and the caller must leave it alone; false lets it go on,
// with its limit raised by a floor.
bool My::tukinukeOn() {
    const bool fellToBoss = dead && enemyFloorMana->GetEnemyA(currentFloorNum).back();
    if (fellToBoss || enemyFloorMana->enemyFloorBossDeadOn[currentFloorNum]) {
        maxEnemyDeadFloor_okFloor = currentFloorNum + 1;
        return false;
    }

    dead = true;
    deleteObj();
    if (currentFloorNum >= EnemyFloorManager::zissouFloor_okFloor) mainC->topFloorLogo->OnMyTopFloor();
    return true;
}
