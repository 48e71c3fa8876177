/*
 * Alternates the two halves of the floor count, starting with ManaCollider3, once play has
 * started.
 */
#include "play/hub/threed_syori.h"

#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "play/units/my_manager.h"

namespace {

/// In seconds.
constexpr float kBeat = 0.1f;

}  // namespace

void ThreedSyori::onFrame() {
    if (!mainC->gameStartOn || ThreadPause) return;

    EnemyFloorManager& enemies = *mainC->enemyFloorMana;
    MyManager& units = *mainC->myMana;
    // Tested before the timer, so the second half waits for the next frame and never shares one
    // with the first.
    if (OnManaCollider12) {
        enemies.ManaCollider1();
        units.ManaCollider2(enemies.floorOnEnemy);
        ManeColliderTime = 0;
        OnManaCollider12 = false;
    } else if ((ManeColliderTime += platform::Clock::frameTime()) > kBeat) {
        ManeColliderTime = 0;
        enemies.ManaCollider3(units.myFloorTiems);
        OnManaCollider12 = true;
    }
}
