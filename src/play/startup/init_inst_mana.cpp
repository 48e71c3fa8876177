/*
 * Hands out the singletons once per scene, whether StaticInit or the component's own waking gets
 * there first.
 */
#include "play/startup/init_inst_mana.h"

#include <utility>

#include "foundation/debug/debug_mana.h"
#include "foundation/util/static_mana.h"
#include "platform/scene/world.h"
#include "play/hub/main_game.h"
#include "screens/battle_result/select_one_window_housyu_kakutoku_window.h"
#include "screens/framework/all_loading_screen.h"
#include "screens/framework/load_back_canvas.h"

void InitInstMana::StaticInit() {
    if (!isInit) platform::World::current().root().find("InitMana")->get<InitInstMana>()->publish();
}

void InitInstMana::publish() {
    // The flag is set before the work, so a StaticInit call made from within these initialisers
    // returns at once.
    if (std::exchange(isInit, true)) return;
    loadBackCanvas->InitInst();
    debugMana->InitInst();
    staticMana->InitInst();
    allLoadingScreen->awakeInit();
    SelectOneWindow_HousyuKakutokuWindow::inst = selectOneWindow_HousyuKakutokuWindow;
    mainGame->awakeInit();
}
