/*
 * Supplies the hero list, whose rows are the hero or an upgrade, told apart by the content ID from
 * contentOf. itemUpdate sets what depends on the display index, then showCurrent draws the values
 * and finishes with lvUpButtonUpd2 for price and buttons. The periodic refresh calls
 * lvUpButtonUpd2 alone, so it leaves a preview in place. Purchases redraw all shown rows, since
 * one can change what the others offer.
 */
#include "screens/lists/list_hero_content_mane.h"

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/units/skill_kakera_gra_man.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/main_game_ui.h"
#include "screens/lists/row_text.h"
#include "screens/lists/ui_scroll.h"
#include "screens/lists/ui_scroll_content.h"
#include "screens/main_windows/window_ui_mana.h"

void ListHeroContentMane::setContentList(std::span<UIScrollContent* const> rows) {
    LevelUpListMane::setContentList(rows);
    // Done here, once for each pooled row, and not in itemUpdate, because applyLanguage shrinks
    // the text further on each call.
    for (const UIScrollContent* row : rows) row->heroListContent->applyLanguage();
    uiScrollC->setItemTimes(contentZyunban.size() - 1);
}

void ListHeroContentMane::itemUpdate(UIScrollContent& content, int listID, int index) {
    // The sprite goes by display index, not by content ID, so the sprites must be kept in display
    // order.
    content.heroListContent->imageIcon->setSprite(skillKakeraGraMane->skill.at(index));
    content.heroListContent->SetButtonPos(index);
    showCurrent(listID);
}

void ListHeroContentMane::onZitouHuinOption() const {
    mainC->windowUIMana->onZitouHuinOption();
}

HeroListContent& ListHeroContentMane::part(int listID) const {
    return *contentList[listID]->heroListContent;
}

// Ignores the row, because the bulk purchases that ask for a level go to lvupXX, which raises only
// the hero.
int ListHeroContentMane::levelOf(int) const {
    return ParameMane::GetCurrentHeroLV();
}

void ListHeroContentMane::showCurrent(int listID) {
    if (const int content = contentOf(listID); content == ContentId::Hero) {
        part(listID).showHero(parameMane->GetHeroLVStat());
    } else {
        part(listID).showUpgrade(parameMane->getSkillParame(content));
    }
    lvUpButtonUpd2(listID);
}

void ListHeroContentMane::showPreview(int listID) {
    if (const int content = contentOf(listID); content == ContentId::Hero) {
        part(listID).showPreview(parameMane->GetHeroLVStat(), parameMane->GetHeroLVStatPlusLV1());
    } else if (const SkillParame current = parameMane->getSkillParame(content);
               !current.isHidden() && !current.isAtMax()) {
        part(listID).showUpgradePreview(parameMane->getSkillParame(content, 1));
    }
}

void ListHeroContentMane::lvUpButtonUpd2(int listID) {
    // The hero is read as a SkillParame too, which supplies the level and the next cost for the
    // shared code below.
    const SkillParame content = parameMane->getSkillParame(contentOf(listID));
    const bool affordable = mainParaMana->coinIsUP(content.coinNextCost);
    if (content.contentID != ContentId::Hero) return offerUpgrade(listID, content, affordable);

    const HeroListContent& row = part(listID);
    row.showOffer(L::g("レベルアップ"), RowText::price(L::Tani(content.coinNextCost), affordable));
    row.SetButtonLVUP(content.lv, DataVIro81Wrapper::resetTimes(), affordable);
    // The mark shows only for the hero's first purchase, at level 1. Upgrades start at 0, so
    // offerUpgrade tests for that.
    row.bikkuriIcon->setVisible(affordable && content.lv == 1);
}

void ListHeroContentMane::offerUpgrade(int listID, const SkillParame& upgrade, bool affordable) const {
    const HeroListContent& row = part(listID);
    const std::string cost = RowText::price(L::Tani(upgrade.coinNextCost), affordable);
    if (upgrade.isHidden()) {
        row.showOffer(RowText::greyed(L::g("レベルアップ")), RowText::greyed(cost));
    } else if (upgrade.isAtMax()) {
        row.showOffer(L::g("最大レベル"), "");
    } else {
        row.showOffer(L::g("レベルアップ"), cost);
    }

    const bool unlocked = ParameMane::skillZyouken(upgrade);
    // Coins alone are not enough: the upgrade must also be on offer. The condition text is drawn
    // separately, from `unlocked`.
    const bool onSale = affordable && ParameMane::isOnOffer(upgrade);
    row.showCondition(upgrade, unlocked);
    row.buttonLVUP->setInteractable(onSale);
    row.bikkuriIcon->setVisible(onSale && upgrade.lv == 0 && upgrade.contentID != ContentId::AnotherWorld);
}

void ListHeroContentMane::lvup(int listID) {
    switch (contentOf(listID)) {
        case ContentId::Hero: return buyByMultiplier(listID);
        // This row's button starts a reset in place of buying a level, which is also why
        // offerUpgrade never marks it.
        case ContentId::AnotherWorld: return startReset();
        default: return buyUpgrade(listID);
    }
}

bool ListHeroContentMane::lvupXX(int, int times) {
    // When no level was bought, nothing is redrawn, and the false result keeps buyToMultiple from
    // popping the row.
    if (!parameMane->LvUps_Hero(times)) return false;
    redrawRows();
    return true;
}

void ListHeroContentMane::buyUpgrade(int listID) {
    // A negative result means no purchase, so there is no sound, pop or redraw.
    if (parameMane->heroSkillLVUP(contentOf(listID)) < 0) return;
    AudioMana::buy();
    popAndHold(listID);
    // The purchase may have revealed another upgrade, or put one out of reach.
    redrawRows();
}

// Does not redraw the rows itself: onEnable does that when the list is next shown.
void ListHeroContentMane::startReset() const {
    mainC->windowUIMana->houtiCoinWindowKyouseiClose();
    MainGameUI::CloseBotMainListWindow();
    mainParaMana->SkillReset();
    AudioMana::ok();
}
