/*
 * Stores 0 under the plain key "crystal" once a 14-second countdown has run out; starting it again
 * puts the full wait back.
 */
#include "save/save2_mana.h"

#include "platform/time/clock.h"
#include "save/vault/vault_var_iro.h"

namespace {

constexpr float kDelay = 14;

}  // namespace

void Save2Mana::dddStartFunc() {
    dddOn = true;
    dddTime = kDelay;
}

void Save2Mana::dddSave() {
    VaultVarIro::Save(0, "crystal");
}

void Save2Mana::onFrame() {
    if (!dddOn) return;
    dddTime -= platform::Clock::frameTime();
    if (dddTime >= 0) return;
    dddOn = false;
    dddTime = 0;
    dddSave();
}
