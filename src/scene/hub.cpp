/*
 * Puts the main game, its frame driver and the touch checks on one node, and passes the managers
 * they refer to on to stage.link. It has to run before the HUD is built, since that builder gets
 * MainGame and UITouchCheck from the stage and writes into both.
 */
#include "play/hub/main_game.h"
#include "play/hub/main_tuch_check.h"
#include "play/hub/threed_syori.h"
#include "play/hub/update_mana.h"
#include "play/units/hero_gra_mane.h"
#include "play/units/my_manager.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "screens/widgets/ui_touch_check.h"

namespace scene {

void buildHub(Stage& stage) {
    platform::Node& node = stage.game.addChild("hub");

    auto& hub = stage.add<MainGame>(node);
    stage.link(hub.parameMane, hub.kakeraParaMana);
    stage.link(hub.myMana, hub.heroGraMane);

    stage.link(hub.enemyFloorMana, hub.enemyGraMane, hub.gameCameraC);

    stage.link(hub.mainParaMana, hub.windowUIMana);

    stage.link(hub.effectC, hub.topFloorLogo);

    auto& driver = stage.add<UpdateMana>(node);
    stage.link(driver.mainGame, driver.myMana, driver.backKey);
    stage.link(driver.floorMana, driver.enemyFloorMana);

    stage.add<ThreedSyori>(node).mainC = &hub;
    stage.add<MainTuchCheck>(node);
    stage.add<UITouchCheck>(node);
}

}  // namespace scene
