#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/boosts/item_kobetu_effect_setumei_on_down_item_list_window.h"
#include "screens/lists/bottom_main_list_window_mana.h"

namespace scene {

using namespace platform;

void buildBoostPanel(Stage& stage) {
    using Panel = ItemKobetuEffectSetumeiOnDownItemListWindow;

    // As a part of the sheet it keeps its taps from the field. It grows upwards from the sheet's edge.
    auto& lists = stage.get<BottomMainListWindowMana>();
    const Place place = Place::at(Align::Top, {0, 90}, {776, 86}).pivotedAt({0.5f, 0});
    Node& node = addPanel(lists.node(), "boosts", place, sprite("ui/row")).node();
    node.setActive(false);

    auto& panel = stage.add<Panel>(node);
    stage.link(panel.mainParaMana);
    lists.itemKobetuEffectSetumeiOnDownItemListWindow = &panel;

    Node& plate = addImage(node, "plate", Place::at(Align::Left, {12, 2}, {66, 66}), sprite("ui/icon_frame")).node();
    addIcon(plate, "icon", Place::fill(5), sprite("icons/item58"));

    // The text ends in an empty line, which may hang below the panel.
    panel.setumeiRtx = &addLabel(node, "boosted items", Place::fill({94, 7, 120, -30}),
                                 text::kStrong.sized(24).aligned(Align::TopLeft).oneLine());
    panel.setumeiRtx->setLineSpacing(-8);
    onClick(addIconButton(node, "re-roll", Place::at(Align::Right, {-12, 1}, {96, 66}), Tone::Violet, "ui/reroll"),
            panel, &Panel::BUTTON_Option);
}

}  // namespace scene
