/*
 * Adds the item, stat and shop holders to one node and joins them to each other and to the master
 * tables. The table pointers stay valid because masterData() returns a static object.
 */
#include "progression/items/item_data_mana.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/shop/shop_parame_mane.h"
#include "progression/stats/parame_mane.h"
#include "progression/tables/master_data.h"
#include "scene/builders.h"
#include "scene/stage.h"

namespace scene {

void buildProgression(Stage& stage) {
    platform::Node& node = stage.game.addChild("progression");

    auto& itemData = stage.add<ItemDataMana>(node);
    itemData.dataItem = &masterData().dataItem;
    itemData.item_GetOP = &masterData().item_GetOP;

    auto& items = stage.add<KakeraParameMane>(node);
    // ParameMane is added further down, so no plain pointer to it can be set yet; the stage is
    // asked for the link instead.
    stage.link(items.itemDataMana, items.parameMane);

    auto& stats = stage.add<ParameMane>(node);
    stats.dataMy = &masterData().dataMy;
    stats.kakeraParaMana = &items;

    auto& shop = stage.add<ShopParameMane>(node);
    stage.link(shop.parameMane, shop.kakeraParaMana);
}

}  // namespace scene
