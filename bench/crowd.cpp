/*
 * Opens the whole tower in the save record, then keeps the crowd at kUnits by creating only the
 * missing heroes, on random floors.
 */
#include "crowd.h"

#include "platform/random.h"
#include "play/hub/main_game.h"
#include "play/units/my_manager.h"
#include "progression/stats/data_my_prame.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace crowd {

void openTower() {
    DataVIro81Wrapper::setBestFloor(kFloors);
}

void refill(const BigDoubleVKR& attack) {
    static dataMyPrame invincible;
    invincible.hp = deadly();
    invincible.atk = attack;
    invincible.speed = 200;
    MyManager& units = *MainGame::inst->myMana;
    units.setParame(invincible);
    units.setHeroOkTimes(kUnits);
    for (int missing = kUnits - units.unitsAlive(); missing > 0; --missing) {
        units.makeMy({0, platform::Random::range(0, kFloors) * kFloorHeight + 1});
    }
}

BigDoubleVKR deadly() {
    // A double ends near 1.8e308, so the product, 1e400, has to be formed inside BigDoubleVKR.
    return BigDoubleVKR(1e200).getKakeru(1e200);
}

}  // namespace crowd
