#include "play/hub/threed_syori.h"

#include "play/hub/main_game.h"
#include "play/units/my_manager.h"

namespace {

constexpr float kBeat = 0.1f;

}  // namespace

void ThreedSyori::onFrame() {
    if (!mainC->gameStartOn || ThreadPause) return;

    if (OnManaCollider12) {
        mainC->myMana->ManaCollider2();
        OnManaCollider12 = false;
    } else if ((ManeColliderTime += platform::Clock::frameTime()) > kBeat) {
        ManeColliderTime = 0;
        OnManaCollider12 = true;
    }
}
