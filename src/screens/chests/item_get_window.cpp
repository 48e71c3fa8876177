/*
 * Shows one found item and decides whether the find is good enough for a review prompt later.
 * onTakarabakoWindow stores the callback, opens the window and fills it, then lets
 * raiseReviewFlags judge the item by its id and level. Close hides the window before it runs the
 * callback.
 */
#include "screens/chests/item_get_window.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "play/hub/main_tuch_check.h"
#include "progression/items/item_id.h"
#include "progression/items/item_parame.h"
#include "screens/lists/bottom_main_list_window_mana.h"

namespace {

// Items by how much a level of them pleases. All below the first rare one are everyday finds too.
constexpr int kFirstRareItem = ItemId::EnemyRecovery;
constexpr std::array kEveryday{ItemId::IdleCoins, ItemId::HeroLimit, ItemId::StartingCoins, ItemId::MagicLamp,
                               ItemId::FireSword};
constexpr std::array kGreat{ItemId::DropChance,    ItemId::StartingKinds, ItemId::HeroesPerTap, ItemId::VeteranHp,
                            ItemId::VeteranAttack, ItemId::EliteHp,       ItemId::EliteAttack,  ItemId::DemonChance};
constexpr std::array kGreatNearMaximum{ItemId::HeroDiscount, ItemId::SoldierDiscount, ItemId::BossWarp,
                                       ItemId::DemonWarp};
// With a maximum of 10, level 8 is the first that counts as near.
constexpr float kNearMaximum = 0.8f;

}  // namespace

void ItemGetWindow::onTakarabakoWindow(const ItemParame& item, const platform::Sprite* icon,
                                       std::function<void()> onClose) {
    // Set before opening, since Close does nothing while there is no callback.
    withCloseFunc = std::move(onClose);
    Open();
    icoImage->setSprite(icon);
    setumeiText->setText(item.setumei + "\n" + item.paraStr_NoGaibu);
    nameText->setText(item.name);
    raiseReviewFlags(item);
    BottomMainListWindowMana::CanvasRefresh();
}

void ItemGetWindow::raiseReviewFlags(const ItemParame& item) {
    const auto isAmong = [&item](std::span<const ItemId::Id> ids) { return std::ranges::count(ids, item.itemID) > 0; };
    const bool atMaximum = item.lv == item.lvmax;
    // Everyday items leave here, so neither flag rises for them even at their maximum.
    if (item.itemID < kFirstRareItem || isAmong(kEveryday)) return;

    // Has to reach its maximum to count; a first level raises nothing.
    if (item.itemID == ItemId::QuestChance) {
        if (atMaximum) isReviewOpen_ItemGetWindowClose = isReviewOpen_OptionCloseOrItemList = true;
        return;
    }
    const bool nearMaximum = static_cast<float>(item.lv) >= kNearMaximum * static_cast<float>(item.lvmax);
    // A first level or the last one is enough here for items that get this far; the other flag
    // depends on the lists above.
    if (item.lv == 1 || atMaximum) isReviewOpen_OptionCloseOrItemList = true;
    if (isAmong(kGreat) || (isAmong(kGreatNearMaximum) && nearMaximum)) isReviewOpen_ItemGetWindowClose = true;
}

void ItemGetWindow::Open() {
    WinActiveTrueAndEscape();
    MainTuchCheck::inst->AddNotTouchObj(node());
    if (!std::exchange(isInit, true)) titleText->setText(L::g("アイテムを獲得しました！"));
}

void ItemGetWindow::Close() {
    if (!withCloseFunc) return;
    WinActiveFalse();
    // Not cleared afterwards, so it runs again on a later Close unless a new one is set.
    withCloseFunc();
}
