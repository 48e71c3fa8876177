/*
 * Fills the records page in two rhythms. infoStart rebuilds the item grid and the hero cards when
 * the page is opened, while infoUpdFunc is called again and again to rewrite the statistics. Both
 * read the game through mainParaMana, so it must be set before either runs. The attack button
 * opens a message window with the text from attackBreakdown.
 */
#include "screens/statistics/info_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "foundation/util/transform_extension.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/units/my_manager.h"
#include "play/units/skill_kakera_gra_man.h"
#include "play/units/unit_kind.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/kakera_parame_mane.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/statistics/attack_breakdown.h"
#include "screens/widgets/info_item.h"

using platform::Color;
using platform::Vec2;

namespace {

constexpr Color basakaColor{225.0f / 255, 0, 0, 1};
constexpr const char* kUnknown = "?  ?  ?  ?  ?";

/// With more rows of items than this, the cells are the small ones.
constexpr int kMostLargeRows = 4;
constexpr float kSmallRowPitch = 62;
constexpr float kGridMargins = 30 - 4.55f;

}  // namespace

void InfoWindow::onStart() {
    for (const HeroCard& card : {hero, basaka, mazin}) {
        card.atkLabel->setText(L::gRtx("攻撃力"));
        TransformExtension::SetScaleX(card.atkLabel->node(), L::LZ(1, -0.02f, 0.02f, 0, 0, 0, 0, -0.16f));
    }
}

void InfoWindow::infoStart() {
    infoSetItem();
    showHeroes();
}

void InfoWindow::infoUpdFunc() const {
    // Also false when a parent is hidden, so callers may run this on a timer without checking the
    // page first.
    if (!node().activeInTree()) return;
    // The titles are written once, while the label is still empty; the figures are written on each
    // call.
    if (windowInfoText->text().empty()) windowInfoText->setText(mainParaMana->getInfoTitle());
    windowInfoAnsText->setText(mainParaMana->getInfoData());
}

void InfoWindow::showHeroes() const {
    const MyManager& myManaC = *mainParaMana->mainC->myMana;
    const auto show = [&myManaC](const HeroCard& card, int kind, Color tint, bool known) {
        const auto [hp, atk] = UnitStrength::of(kind, myManaC.getLvMyHeroParame(), myManaC.item7BaersakaNouryoku);
        // A hero not yet known is tinted black, leaving a silhouette, and has question marks for
        // figures.
        card.picture->setColor(known ? tint : platform::kBlack);
        card.hp->setText(known ? L::Tani(hp) : kUnknown);
        card.atk->setText(known ? L::Tani(atk) : kUnknown);
    };
    // Counts up in a fixed order: 1 reveals the berserker, 2 the demon as well. The hero is always
    // known.
    const int specialsKnown = myManaC.getHeroBsakaMazinNum();
    show(hero, UnitKind::Hero, platform::kWhite, true);
    show(basaka, UnitKind::Berserker, basakaColor, specialsKnown >= 1);
    show(mazin, UnitKind::Demon, platform::kWhite, specialsKnown >= 2);
}

void InfoWindow::infoSetItem() {
    const int owned = ItemFuncExtends::getItemIDTypeSum();
    // Rounds up to whole rows: 23 items in 11 columns give (23 + 10) / 11 = 3, and no items give
    // 0.
    const int ownedRows = (owned + kColumns - 1) / kColumns;
    // One more row than the items fill, to hint at what is still to be found. With 23 items that
    // makes 4 rows, or 44 cells, 21 of them question marks.
    const int rows = ownedRows + 1;
    // The small cells begin with the fifth filled row: 44 items still get large ones, 45 do not.
    const bool small = ownedRows > kMostLargeRows;
    const Vec2 pitch{kCellPitch, small ? kSmallRowPitch : kCellPitch};

    // The exchange empties cells_ before the old nodes are destroyed, so that a second call does
    // not meet their pointers again.
    for (platform::Node* cell : std::exchange(cells_, {})) cell->destroy();
    TransformExtension::SetH(grid->rect(), kGridMargins + pitch.y * static_cast<float>(rows));
    grid->setActive(owned > 0);

    // The cap keeps the grid from promising more items than there are kinds.
    const int count = std::min(rows * kColumns, mainParaMana->mainC->kakeraParaMana->getItemSyuMaxTimes());
    for (int i = 0; i < count; ++i) {
        InfoItem& cell = grid->instantiate("item", small ? infoItemMiniObj : infoItemObj);
        // The prefab's own position is the place of the first cell and the rest are offset from
        // it. Cell 13 goes to column 2, one row down; the row is negated because y points up.
        cell.node().setLocalPosition(Vec2{cell.node().localPosition()} + pitch * Vec2(i % kColumns, -(i / kColumns)));
        cell.hatena->setActive(i >= owned);
        cell.ico->node().setActive(i < owned);
        if (i < owned) fillCell(cell, i);
        cells_.push_back(&cell.node());
    }
}

void InfoWindow::fillCell(InfoItem& cell, int place) const {
    const int itemID = ItemFuncExtends::getItemID(place);
    // An ID that is not an item hides the whole cell and returns before the sprite lookup.
    if (!mainParaMana->mainC->kakeraParaMana->isItem(itemID)) return cell.node().setActive(false);
    cell.ico->setSprite(mainParaMana->skillKakeraGraMane->item.at(itemID));
    cell.lv->setText(fmt::format("{}LV", ItemFuncExtends::getItemLV(itemID)));
}

void InfoWindow::kougekiryokuSetumeiButtonON() const {
    AudioMana::ok();
    CommonPopWindow& window = OverloadWindowMana::inst->ComMesageButton1(
        L::g("攻撃力"), attackBreakdown(*mainParaMana->mainC->kakeraParaMana), L::gRtx("閉じる"));
    window.SetWH(720, 700);
    window.SetTextAutoMax(20);
    window.SetLineSpacing(-10);
}
