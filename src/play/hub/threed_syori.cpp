#include "play/hub/threed_syori.h"

#include "play/hub/main_game.h"

namespace {

constexpr float kBeat = 0.1f;

}  // namespace

void ThreedSyori::onFrame() {
    if (!mainC->gameStartOn || ThreadPause) return;

    if (OnManaCollider12) {
        // TODO: EnemyFloorManager::ManaCollider1, then MyManager::ManaCollider2 with floorOnEnemy.
        OnManaCollider12 = false;
    } else if ((ManeColliderTime += platform::Clock::frameTime()) > kBeat) {
        ManeColliderTime = 0;
        // TODO: EnemyFloorManager::ManaCollider3 with MyManager::myFloorTiems.
        OnManaCollider12 = true;
    }
}
