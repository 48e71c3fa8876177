/*
 * Prepares what the units need: the "units" node with its manager, the picture sets for heroes and
 * soldiers, the icon lists, and the soldier skills. Pictures are looked up once here and kept as
 * pointers, and other code finds them by position, so the order of filling matters.
 * SaveDataVIroMana must already be on the stage, since it is handed the skills at the end.
 */
#include <fmt/format.h>

#include "foundation/audio/audio_mana.h"
#include "platform/render/sprite_renderer.h"
#include "play/hub/main_game.h"
#include "play/units/hero_gra_mane.h"
#include "play/units/my.h"
#include "play/units/my_manager.h"
#include "play/units/skill_kakera_gra_man.h"
#include "play/units/soldier_skill_mana.h"
#include "progression/items/item_id.h"
#include "progression/shop/shop_parame_mane.h"
#include "progression/tables/master_data.h"
#include "scene/builders.h"
#include "scene/draw_order.h"
#include "scene/stage.h"
#include "screens/lists/list_hero_content_mane.h"
#include "screens/lists/list_soldier_content_mane.h"

using platform::Node;
using platform::sprite;

namespace scene {
namespace {

HeroGraMane::SpriteSet spriteSet(std::string_view name) {
    HeroGraMane::SpriteSet set{};
    // Numbered frames fill the slots below kIcon and the icon takes slot kIcon: for "hero" these
    // are "units/hero/0" onwards, then "units/hero/icon".
    for (int frame = 0; frame < HeroGraMane::kIcon; ++frame)
        set[frame] = &sprite(fmt::format("units/{}/{}", name, frame));
    set[HeroGraMane::kIcon] = &sprite(fmt::format("units/{}/icon", name));
    return set;
}

void fillUnitArt(HeroGraMane& art) {
    art.hero = spriteSet("hero");
    art.hero2 = spriteSet("mini_hero");
    art.hero3 = spriteSet("demon");
    for (const DataMy::Param& kind : masterData().dataMy.param) {
        // The place in the list follows the table's row, while the picture follows the row's ID;
        // the two need not be equal.
        art.soldier.push_back(spriteSet(fmt::format("soldier{}", kind.ID)));
    }
}

void fillIcons(SkillKakeraGraMan& icons) {
    const auto icon = [](std::string_view family, int id) { return &sprite(fmt::format("icons/{}{}", family, id)); };
    // Stored in the order of contentZyunban, so an index here is a position in that order and not
    // a content number, unlike items and offers, where index and number agree.
    for (const int content : ListHeroContentMane::contentZyunban) icons.skill.push_back(icon("upgrade", content));
    for (int item = 0; item < ItemId::kInUse; ++item) icons.item.push_back(icon("item", item));
    for (int offer = 0; offer < OfferId::kCount; ++offer) icons.shop.push_back(icon("shop", offer));
    // One scale for each shop icon, so both lists must keep the same length.
    icons.shopScale.assign(OfferId::kCount, 1);
}

My& buildUnit(Node& node) {
    auto& unit = node.add<My>();
    unit.spriteRenderer = &node.add<platform::SpriteRenderer>(nullptr, order::kUnits);
    return unit;
}

}  // namespace

void buildUnits(Stage& stage) {
    Node& node = stage.game.addChild("units");

    auto& manager = stage.add<MyManager>(node);
    stage.link(manager.mainC, manager.seC, manager.listSoldierContentManeC);
    manager.PMyC = buildUnit;

    fillUnitArt(stage.add<HeroGraMane>(node));
    fillIcons(stage.add<SkillKakeraGraMan>(node));

    auto& skills = stage.add<SoldierSkillMana>(node);
    skills.tableMy2 = &masterData().tableMy2;
    stage.get<SaveDataVIroMana>().soldierSkillMana = &skills;
}

}  // namespace scene
