/*
 * Settles the blows between a unit and the enemies on its floor. An exchange goes to the first
 * enemy in reach. The enemy takes its damage first, and whether it fell decides if the unit is
 * thrown back or moves on over it. Either way the unit then takes the enemy's blow through one
 * shared step that may mark it dead, so both ways check that before moving it further. A fallen
 * floor boss or a successful sweep raises the climbing limit that all units share.
 */
#include <algorithm>

#include "platform/random.h"
#include "play/effects/effect.h"
#include "play/enemies/enemy.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/units/my.h"
#include "play/units/my_manager.h"

using platform::Random;
using platform::Vec2;

namespace {

/// The share of its life from which an enemy counts as unhurt.
constexpr float kUnhurt = 0.9f;

}  // namespace

/// How a unit leaves an exchange. A stretch drawn between the two bounds makes it both longer and slower.
struct My::Recoil {
    float width;  ///< Forwards.
    float leastStretch;
    float mostStretch;
    float height;
    float extraHeight;
    float duration;
};

const My::Recoil My::kThrownBack{-76, 0.8f, 1.25f, 27, 3, 0.43f};
const My::Recoil My::kStruckDown{-19, 0.9f, 1.15f, 20, 3, 0.43f};
const My::Recoil My::kOverTheFallen{23, 0.95f, 1.05f, 10, 0, 0.25f};

void My::attackEnemyInReach() {
    for (Enemy* enemy : enemyFloorMana->GetEnemyA(currentFloorNum)) {
        if (enemy && !enemy->dead && !enemy->startAnime && enemy->GetAttackArea(position_.x)) {
            Attack(*enemy);
            return;
        }
    }
}

void My::Attack(Enemy& enemy) {
    if (enemy.hp <= 0 || enemy.currentFloorNum != currentFloorNum) return;

    const bool survives = enemy.atk <= hp;
    const BigDoubleVKR damage = damageTo(enemy);
    const bool sweeps = enemy.enemyNum == 0 && myID == UnitKind::Demon && Random::value() < allAttackKakuritu;
    if (sweeps) sweepFloor(survives);

    if (enemy.DamageOn(damage, muki, survives)) {
        if (sweeps || enemy.floorBoss) allowNextFloor();
        MyDamageOn_EnemyDead(enemy.atk, enemy.floorBoss);
    } else {
        MyDamageOn(enemy.atk);
    }
}

BigDoubleVKR My::damageTo(const Enemy& enemy) const {
    const float share = MyManager::item61MazinnoTi;
    if (myID != UnitKind::Demon || share <= 0 || enemy.GetHPWariai() < kUnhurt) return atk;
    // With a share of 0.02 and an hpm of 1000 the minimum is 20: an atk of 5 becomes 20, while 50
    // stays 50.
    return std::max(atk, enemy.hpm.getKakeru(share));
}

void My::sweepFloor(bool survives) {
    const auto slots = enemyFloorMana->GetEnemyA(currentFloorNum);
    // The span must hold at least one slot, as subspan(1) skips the first.
    for (Enemy* enemy : slots.subspan(1)) {
        if (enemy && enemy->hp > 0 && enemy->DamageOn(atk, muki, survives)) allowNextFloor();
    }
    if (spriteROn) effectC->OnAllAttack(position_, muki, static_cast<int>(slots.size()));
}

void My::MyDamageOn(const BigDoubleVKR& damage) {
    takeHit(damage, {-10 * muki, 20});
    // takeHit has already started the dying hop, which a second recoil would replace.
    if (dead) return;
    recoil(kThrownBack);
    animeBack();
}

void My::MyDamageOn_EnemyDead(const BigDoubleVKR& damage, bool boss) {
    takeHit(damage, {-20 * muki, 40});
    if (dead) return;

    if (myID == UnitKind::Demon) {
        // At 50 with a share of 0.1 this gives 55.1, unless tempSpeedMax is lower.
        tempSpeed = std::min(0.1f + tempSpeed * (1 + MyManager::item60MazinnoKamen), tempSpeedMax);
        setSpeed();
    }
    if (boss && Random::value() < wapuKakuritu) {
        onEnemyWapu();
    } else {
        recoil(kOverTheFallen);
    }
}

void My::takeHit(const BigDoubleVKR& damage, Vec2 numberOffset) {
    if (spriteROn) effectC->OnDamegeText(damage, position_ + numberOffset, Effect::NumberKind::DamageTaken);

    // An ignored hit uses up one charge whatever its size, and leaves hp alone.
    if (mutekidame > 0) {
        --mutekidame;
    } else {
        hp.mainasu(damage);
    }
    if (hp <= 0) {
        dead = true;
        myManaC->notePlace(*this);
        recoil(kStruckDown);
        animeDead();
    }
}

void My::recoil(const Recoil& way) {
    const float stretch = Random::range(way.leastStretch, way.mostStretch);
    const float height = way.height + way.extraHeight * Random::value();
    // For kThrownBack a stretch of 1.25 gives 95 units backwards in about 0.46 s, and 0.8 gives
    // 60.8 in about 0.40 s.
    SetJump(muki * way.width * stretch, height, (0.7f + 0.3f * stretch) * way.duration);
}

void My::onEnemyWapu() {
    kaidanOn();
    // The unit may have left play on entering the stairs, and must then not be placed on the next
    // floor.
    if (!on) return;

    const Vec2 from = position_;
    const float firstEnemyX = enemyFloorMana->getEnemyFirstPos(currentFloorNum + 1).x;
    // Facing right with the first enemy at 100, the sum of 150 is held to 132.
    position_ = {std::clamp(firstEnemyX + muki * 50, -kWall, kWall), nextFloorY + 25};
    if (spriteROn) effectC->OnEneWapu(from, position_ - Vec2{7 * muki, 0});
    enemyFloorMana->setKousokuActiveFloor(currentFloorNum + 1);
    kaidanOff_nextKaidan();
}

void My::allowNextFloor() const {
    maxEnemyDeadFloor_okFloor = std::max(maxEnemyDeadFloor_okFloor, currentFloorNum + 1);
}
