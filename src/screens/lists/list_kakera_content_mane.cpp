/*
 * Fills the list of owned items: the scroll first gets its full length, and seigen then limits it
 * to the number of item kinds owned, showing the help image and text while that number is zero.
 */
#include "screens/lists/list_kakera_content_mane.h"

#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "play/units/skill_kakera_gra_man.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/kakera_parame_mane.h"
#include "screens/lists/ui_scroll.h"
#include "screens/lists/ui_scroll_content.h"

void ListKakeraContentMane::setContentList(std::span<UIScrollContent* const> rows) {
    ExtendsListContentMane::setContentList(rows);
    uiScrollC->setItemTimes(kakeraParameMane->getItemSyuMaxTimes());
    seigen();
}

void ListKakeraContentMane::seigen() {
    const int owned = ItemFuncExtends::getItemIDTypeSum();
    soubiSetumeiImage->node().setActive(owned == 0);
    soubiSetumeiText->node().setActive(owned == 0);
    // The limit is the index of the last row, not a count: five kinds give 4, and none gives -1.
    uiScrollC->setSeigenTime(owned - 1);
}

void ListKakeraContentMane::itemUpdate(UIScrollContent& content, int, int k) {
    const ItemParame item = kakeraParameMane->getData(k);
    const KakeraListContent& row = *content.itemListContent;
    // The sprite goes by the item's own id; k is only its place in the list.
    row.imageIcon->setSprite(skillKakeraGraMane->item.at(item.itemID));
    row.textName->setText(item.name);
    row.textSetumei->setText(item.setumei + "\n" + item.paraStr);
}
