/*
 * Puts the economy's parameters and two bridges on one node, then registers them as the listeners
 * of other managers. Several of these hooks are static pointers, so they are shared by the whole
 * program and a new build points them at its own objects.
 */
#include "foundation/audio/audio_mana.h"
#include "online/time_ranking/time_ranking_mana.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/progression_bridge.h"
#include "play/hub/server_bridge.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/shop/shop_parame_mane.h"
#include "progression/stats/parame_mane.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "serverlink/info/sarber_info.h"

namespace scene {

void buildEconomy(Stage& stage) {
    platform::Node& node = stage.game.addChild("economy");

    auto& economy = stage.add<MainParameMana>(node);
    stage.link(economy.mainC, economy.skillKakeraGraMane, economy.shopParameMane, economy.getTIMEC);
    stage.link(economy.resetAnime);
    stage.link(economy.loginBonusMana);
    stage.link(economy.timeRankingMana);
    AudioMana::listener = &economy;

    auto& progression = stage.add<ProgressionBridge>(node);
    stage.link(progression.mainC);
    // One bridge listens to all three parameter managers, so it must stay alive as long as any of
    // them may report.
    ParameMane::listener = &progression;
    KakeraParameMane::listener = &progression;
    ShopParameMane::listener = &progression;

    auto& server = stage.add<ServerBridge>(node);
    stage.link(server.mainC);
    PlayLoop::inst = &server;
    // This hook belongs to an object, so SarberInfo must be obtainable from the stage by now.
    stage.get<SarberInfo>().listener = &server;
}

}  // namespace scene
