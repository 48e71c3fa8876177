/*
 * Drives each frame: the play clock advances first, then the managers, then the event, and posted
 * actions run last. Only the posting queue is shared between threads under the lock.
 */
#include "play/hub/update_mana.h"

#include <algorithm>

#include "platform/log.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/floors/floor_mana.h"
#include "play/hub/main_game.h"
#include "play/units/my_manager.h"
#include "screens/framework/android_escape_func.h"

namespace {

void logPause(bool paused) {
    platform::Log::line(paused ? "ChangePause pauseStatus:True" : "ChangePause pauseStatus:False");
}

}  // namespace

void UpdateMana::AddMainThreadRunFunction(Action action) {
    // Read once, so the null check and the use below concern the same pointer even if inst changes
    // meanwhile.
    UpdateMana* driver = inst;
    if (!driver || !action) return;
    const std::scoped_lock lock(driver->postingLock_);
    if (std::ranges::find(driver->posted_, action) == driver->posted_.end())
        driver->posted_.push_back(std::move(action));
}

void UpdateMana::onWake() {
    inst = this;
    pauseHandlers.add(logPause);
}

void UpdateMana::onFrame() {
    TimeSUM += platform::Clock::frameTime();
    mainGame->UPD();
    floorMana->UPD();
    enemyFloorMana->UPD();
    myMana->UPD();
    backKey->UPD();
    OnUPDAction();
    runPosted();
}

// The actions run outside the lock, so one of them may post another without a deadlock. The new
// one waits for the next frame.
void UpdateMana::runPosted() {
    std::vector<Action> batch;
    {
        const std::scoped_lock lock(postingLock_);
        batch.swap(posted_);
    }
    for (const Action& action : batch) platform::guarded(action);
}
