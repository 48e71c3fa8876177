/*
 * Builds the sheet that holds the hero, soldier, item and shop lists, the crystal panel and the
 * header's buttons, and hands them to BottomMainListWindowMana. addList makes the frame common to
 * the four lists: title, mask, scroller and the links between scroller and list. Its callers then
 * give the scroller the function that builds a row. The lists and the crystal panel lie over each
 * other on the one sheet and start hidden.
 */
#include "scene/builders.h"
#include "scene/list_rows.h"
#include "scene/stage.h"
#include "screens/lists/bottom_main_list_window_mana.h"
#include "screens/lists/list_hero_content_mane.h"
#include "screens/lists/list_kakera_content_mane.h"
#include "screens/lists/list_shop_content_mane.h"
#include "screens/lists/list_soldier_content_mane.h"
#include "screens/lists/shop_crystal_bonus_ui_mana.h"
#include "screens/lists/ui_scroll.h"
#include "screens/lists/ui_scroll_content.h"
#include "screens/widgets/button_script.h"
#include "screens/widgets/ui_touch_check.h"

namespace scene {

using namespace platform;

namespace {

/// The sheet goes on behind the tab bar, down to the screen's edge.
constexpr float kSheetHeight = 584;
constexpr float kHeaderHeight = 72;
/// Between two cards, which take up part of the list's own gap.
constexpr float kCardGap = 4;

/// The place of a control in the header, `right` from the sheet's edge.
Place headerControl(float right, float width) {
    // Offsets run from the top right corner, so a positive `right` becomes a negative x. Controls
    // at 100 clear the close button, which covers 16 to 88.
    return Place::at(Align::TopRight, {-right, -10}, {width, 56});
}

/// Adds a hidden list, with its title in the header.
template <class List>
List& addList(Stage& stage, Node& sheet, std::string name, std::string titleKey, float rowHeight) {
    Node& node = addRect(sheet, std::move(name));
    node.setActive(false);
    // The right margin of 320 keeps the title off the header controls; the widest, the purse,
    // reaches 100 + 200 = 300 from the edge.
    const Place titlePlace = Place::top(kHeaderHeight, {.left = 28, .right = 320});
    localised(addLabel(node, "title", titlePlace, text::kTitle.aligned(Align::Left)), std::move(titleKey));

    Node& mask = addMask(node, "mask", Place::fill({.top = kHeaderHeight}).pivotedAt({0.5f, 1}));
    // Added before the rows, so it lies behind them and takes the touches that fall between cards.
    addHitArea(mask, "backing", Place::fill());
    auto& list = stage.add<List>(node);
    auto& scroll = node.add<UIScroll>();
    scroll.maskRT = &mask.rect();
    scroll.canvasBSEnter = &mask.add<ButtonScriptEnter>();
    // The list adds its own gap to this height, so that gap is taken off first. The pitch from row
    // to row comes to 146 + 4 = 150 for tall rows and 132 + 4 = 136 for short ones.
    scroll.contentView = &addRect(mask, "rows", Place::center({kRowWidth, rowHeight + kCardGap - UIScroll::kRowGap}));
    scroll.listContentMane = &list;
    // Scroller and list point at each other. This has to be set before returning, because the
    // callers go through it to set `content`.
    list.uiScrollC = &scroll;
    stage.link(list.mainC);
    return list;
}

ListHeroContentMane& addHeroList(Stage& stage, Node& sheet) {
    auto& list = addList<ListHeroContentMane>(stage, sheet, "hero list", "勇者と強化", kTallRow);
    // The row builder needs the list for a click handler, so the lambda brings it along by
    // reference, and the list must live as long as rows can be built. Item and shop rows need no
    // list, so their builders are passed as they are.
    list.uiScrollC->content = [&list](Node& row) -> UIScrollContent& { return buildHeroRow(row, list); };
    stage.link(list.parameMane, list.mainParaMana, list.bottomMainListWindowMana, list.skillKakeraGraMane);
    return list;
}

ListSoldierContentMane& addSoldierList(Stage& stage, Node& sheet) {
    auto& list = addList<ListSoldierContentMane>(stage, sheet, "soldier list", "兵士一覧", kShortRow);
    list.uiScrollC->content = [&list](Node& row) -> UIScrollContent& { return buildSoldierRow(row, list); };
    stage.link(list.parameMane, list.mainParaMana, list.bottomMainListWindowMana, list.heroGraMane,
               list.soldierDetailWindow);
    return list;
}

ListKakeraContentMane& addItemList(Stage& stage, Node& sheet) {
    auto& list = addList<ListKakeraContentMane>(stage, sheet, "item list", "装備アイテム", kShortRow);
    list.uiScrollC->content = buildItemRow;
    // Picture and text hang on the list's node and not in the mask, so they do not scroll with the
    // rows and are drawn over them.
    list.soubiSetumeiImage =
        &addIcon(list.node(), "help picture", Place::at(Align::Top, {0, -116}, {468, 169}), sprite("ui/item_help"));
    list.soubiSetumeiText =
        &localised(addLabel(list.node(), "help", Place::at(Align::Top, {0, -304}, {700, 120}), text::kNote.sized(26)),
                   "装備アイテムはまだ");
    stage.link(list.kakeraParameMane, list.skillKakeraGraMane);
    return list;
}

ListShopContentMane& addShopList(Stage& stage, Node& sheet) {
    auto& list = addList<ListShopContentMane>(stage, sheet, "shop list", "クリスタルショップ", kTallRow);
    list.uiScrollC->content = buildShopRow;
    stage.link(list.shopParameMane, list.skillKakeraGraMane, list.myManaC);
    return list;
}

/// The count stands in the header, and the bonuses on a card above the sheet.
ShopCrystalBonusUIMana& addCrystalPanel(Stage& stage, Node& sheet) {
    Node& node = addRect(sheet, "crystal panel");
    node.setActive(false);
    auto& panel = stage.add<ShopCrystalBonusUIMana>(node);
    stage.link(panel.kakeraParameMane);

    Node& purse = addImage(node, "purse", headerControl(100, 200), sprite("ui/row")).node();
    addIcon(purse, "crystal", Place::at(Align::Left, {12, 1}, {38, 38}), sprite("icons/crystal"));
    panel.crystalText = &addLabel(purse, "crystals", Place::fill({.left = 54, .right = 18, .bottom = 3}),
                                  text::kValue.tinted(color::kCyan).aligned(Align::Right), "0");

    constexpr float kCardHeight = 96;
    const Place cardPlace = Place::at(Align::Top, {0, kCardHeight + 4}, {kRowWidth, kCardHeight});
    Node& card = addPanel(node, "bonuses", cardPlace, sprite("ui/row_white"), color::kPlum).node();
    addIcon(card, "crystal", Place::at(Align::Left, {18, 1}, {52, 52}), sprite("icons/crystal"));
    panel.titleText = &addLabel(card, "title", Place::left(164, {.left = 80, .top = 8, .bottom = 10}),
                                text::kStrong.sized(25).tinted(color::kCyan).aligned(Align::Left));
    // Bonus lines and explanation share this area and would overlap if both held text at once.
    const Place body = Place::fill({.left = 256, .top = 8, .right = 18, .bottom = 10});
    panel.crystalBounusVauleText = &addLabel(card, "bonus lines", body, text::kStrong.sized(22).aligned(Align::Left));
    panel.crystalBounusSetumeiText = &addLabel(card, "explanation", body, text::kNote.aligned(Align::Left));
    return panel;
}

void addHeaderButtons(BottomMainListWindowMana& lists) {
    Node& sheet = lists.node();
    // The multiplier, the help button and the crystal panel's purse all end 100 from the right
    // edge, so showing two of them together would put one over the other.
    lists.lvupbairituButtonW = &addTextButton(sheet, "multiplier", headerControl(100, 132), Tone::Blue);
    onClick(*lists.lvupbairituButtonW, lists, &BottomMainListWindowMana::BUTTON_lvupbairitu);

    lists.itemHatenaBUttonW = &addTextButton(sheet, "item help", headerControl(100, 72), Tone::Blue);
    lists.itemHatenaBUttonW->buttonText->setText("?");
    onClick(*lists.itemHatenaBUttonW, lists, &BottomMainListWindowMana::BUTTON_onListSoubiItemHatena);

    Node& corner = addRect(sheet, "corner", headerControl(16, 72));
    // A canvas of its own gives the close button a sorting order that can be changed apart from
    // the sheet's.
    lists.closeButtonCanvas = &corner.add<Canvas>(static_cast<int>(Layer::Lists));
    onClick(addIconButton(corner, "close list", Place::fill(), Tone::Red, "ui/close"), lists,
            &BottomMainListWindowMana::BUTTON_ListClose);
}

}  // namespace

void buildLists(Stage& stage) {
    Node& sheet =
        addPanel(stage.layer(Layer::Lists), "list sheet", Place::bottom(kSheetHeight), sprite("ui/sheet")).node();
    stage.get<UITouchCheck>().List = sheet;

    auto& lists = stage.add<BottomMainListWindowMana>(sheet);
    stage.link(lists.mainGaUI);
    lists.listHeroContentMane = &addHeroList(stage, sheet);
    lists.listSoldierContentMana = &addSoldierList(stage, sheet);
    lists.listKakeraContentMane = &addItemList(stage, sheet);
    lists.listShopContentMane = &addShopList(stage, sheet);
    lists.shopCrystalBonusUIMana = &addCrystalPanel(stage, sheet);
    // Comes last, so that the header's buttons are drawn over the lists and their titles.
    addHeaderButtons(lists);
}

}  // namespace scene
