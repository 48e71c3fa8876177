/*
 * Runs the list of crystal offers. Rows and buttons carry a list id, which indexOf turns into an
 * offer whenever the row is drawn or clicked. The shown rows are redrawn at a fixed interval, so
 * that prices and texts keep up with play. A click goes to lvup, which opens the options for the
 * support offer and sends the others to buySwords or buyBoost. Both of these check the price,
 * grant the offer, save what it gave and only then take the crystals.
 */
#include "screens/lists/list_shop_content_mane.h"

#include <fmt/format.h>

#include <functional>

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "platform/text/label.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/units/my_manager.h"
#include "play/units/skill_kakera_gra_man.h"
#include "progression/shop/shop_parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/main_game_ui.h"
#include "screens/lists/row_text.h"
#include "screens/lists/ui_scroll.h"
#include "screens/lists/ui_scroll_content.h"
#include "screens/main_windows/window_ui_mana.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/options/option_mana.h"
#include "screens/widgets/button_script.h"

namespace {

/// Seconds between two redraws: the offers' texts follow play.
constexpr float kRefresh = 0.5f;

/// Puts what an offer gave on disk before the crystals that paid for it, which are written at once: the coins, the
/// fire swords. The recovered skills lie in the crystals' own record.
void writeWhatWasBought(int contentID) {
    if (contentID == OfferId::UltimateCoin) DataVIro7::inst().SAVE();
    DataVIro73::inst().FastSaveIFDelayTime();
}

}  // namespace

void ListShopContentMane::setContentList(std::span<UIScrollContent* const> rows) {
    ExtendsListContentMane::setContentList(rows);
    for (int listID = 0; listID < std::ssize(rows); ++listID) {
        ButtonScriptUpDownExit& row = *rows[listID]->buttonScript1;
        ButtonScriptUpDownClick& button = *rows[listID]->shopListContent->buttonCLVUP;
        row.buttonId = button.buttonId = listID;
        // The row and its button both report presses to the scroll, so a press that lands on the
        // button reaches it just as one on the row does.
        row.down = button.down = [](int) { UIScroll::buttonDown(); };
        row.up = button.up = [](int) { UIScroll::buttonUp(); };
        // The callback holds a bare pointer to this list, so the list must outlive the buttons'
        // use of it.
        button.click = std::bind_front(&ListShopContentMane::buttonClick, this);
    }
    uiScrollC->setItemTimes(OfferId::kCount - 1);
}

void ListShopContentMane::itemUpdate(UIScrollContent& content, int listID, int c) {
    platform::Image& icon = *content.shopListContent->imageIcon;
    // Icon and scale are set only here, when the row gets an offer; draw handles what can change
    // while the offer stays in place.
    icon.setSprite(skillKakeraGraMane->shop.at(c));
    icon.node().setScale(skillKakeraGraMane->shopScale.at(c));
    draw(listID);
}

void ListShopContentMane::lvUpButtonUpd() const {
    for (const int listID : shownRows()) draw(listID);
}

void ListShopContentMane::onFrame() {
    timeUpd += platform::Clock::frameTime();
    if (timeUpd <= kRefresh) return;
    // The surplus of a long frame is dropped, not carried over: at 0.52 seconds the rows are
    // redrawn once and the count starts again from 0.
    timeUpd = 0;
    lvUpButtonUpd();
}

void ListShopContentMane::draw(int listID) const {
    const ShopListContent& row = *contentList[listID]->shopListContent;
    const ShopParame offer = shopParameMane->getData(indexOf(listID));
    // The support offer has no price, so its button works whatever the player holds, and the
    // crystal icon and the cost are left out.
    const bool free = offer.contentID == OfferId::Support;
    const bool affordable = free || mainC->mainParaMana->isCrUP(offer.daiyaCost);
    row.textTitleNameRtx->setText(offer.name);
    row.textSetumei->setText(offer.setumei);
    row.buttonLVUP->setInteractable(affordable);
    row.buttonIcon->setVisible(!free);
    row.textLvUpTitle->setText(L::g(free ? "応援" : "購入"));
    row.textCost->setText(free ? "" : RowText::price(fmt::to_string(offer.daiyaCost), affordable));
}

void ListShopContentMane::buttonClick(int listID) const {
    lvup(listID);
    // The sound follows whatever lvup did, so it also plays when the purchase was refused.
    AudioMana::ok();
}

void ListShopContentMane::lvup(int listID) const {
    const ShopParame offer = shopParameMane->getData(indexOf(listID));
    if (offer.contentID == OfferId::Support) {
        mainC->windowUIMana->optionMana->optionOuenFromShop();
    } else if (offer.contentID >= OfferId::FirstSwordPack) {
        buySwords(offer);
    } else {
        buyBoost(listID, offer);
    }
}

void ListShopContentMane::buyBoost(int listID, const ShopParame& offer) const {
    // A recovery priced at 0 ends here, with no grant, no save and no redraw.
    if (offer.contentID == OfferId::SkillRecovery && offer.daiyaCost == 0) return;
    if (offer.contentID == OfferId::Fairies && myManaC->isSkillDowahuOn()) {
        mainC->mainGameUIC->setKeikoku(L::gRtx("使用中です"));
        return;
    }
    // The price is checked again because the button's state can be up to one refresh old.
    if (mainC->mainParaMana->isCrUP(offer.daiyaCost)) {
        pop(listID);
        shopParameMane->lvUP(offer.contentID);
        // Saved before the charge: if the game stops between the two steps, the player has the
        // goods and still the crystals, instead of having paid for nothing.
        writeWhatWasBought(offer.contentID);
        mainC->mainParaMana->addCrP(-offer.daiyaCost);
    }
    // Paying changes what the other offers' buttons allow, so the shown rows are redrawn now and
    // not at the next refresh.
    lvUpButtonUpd();
}

void ListShopContentMane::buySwords(const ShopParame& offer) const {
    const int owned = static_cast<int>(DataVIro81Wrapper::getPto15(Pto15Slot::kFireSwords));
    // The pack sizes start at the first sword pack, so the id FirstSwordPack + 2 reads entry 2.
    const int pack = ShopParameMane::fireSordTimes.at(offer.contentID - OfferId::FirstSwordPack);
    // The whole pack must fit. If the cap were 100, a pack of 10 would be refused at 95 owned, but
    // allowed at 90, which ends exactly on the cap.
    if (owned + pack > ShopParameMane::kMaxFireSwords) {
        OverloadWindowMana::inst->ComMesageButton1("", L::g("これ以上購入できません。"), L::gRtx("閉じる"))
            .SetWH(540, 400);
        return;
    }
    if (!mainC->mainParaMana->isCrUP(offer.daiyaCost)) return;
    shopParameMane->lvUP(offer.contentID);
    writeWhatWasBought(offer.contentID);
    mainC->mainParaMana->addCrP(-offer.daiyaCost);
    MainGameUI::CloseBotMainListWindow();
}
