/*
 * Drives the list of soldier kinds, from hiring to level-ups and the on/off switch. seigen asks
 * for the kind now for hire and limits the scroll to one row beyond it, the teaser. itemUpdate
 * draws what belongs to a kind and then calls showCurrent, which writes the figures and leaves the
 * button to lvUpButtonUpd2. Purchases come in through lvupXX, which moves the limit again when
 * they succeed. The spawn gauges are fed separately, through myTimeUpdate.
 */
#include "screens/lists/list_soldier_content_mane.h"

#include <algorithm>
#include <functional>

#include "foundation/audio/audio_mana.h"
#include "foundation/text/l.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/units/hero_gra_mane.h"
#include "play/units/my_manager.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/lists/row_text.h"
#include "screens/lists/soldier_list_content_on_off.h"
#include "screens/lists/ui_scroll.h"
#include "screens/lists/ui_scroll_content.h"
#include "screens/widgets/button_script.h"
#include "screens/widgets/button_w.h"

namespace {

/// The gauge of a kind that is not owned.
constexpr float kIdleGauge = 0.01f;

}  // namespace

void ListSoldierContentMane::setContentList(std::span<UIScrollContent* const> rows) {
    LevelUpListMane::setContentList(rows);
    for (int listID = 0; listID < std::ssize(rows); ++listID) {
        SoldierListContent& row = part(listID);
        // The row keeps the list id too, since its detail button looks up the kind from it.
        row.scrollListID = row.buttonCOnOff->buttonId = listID;
        row.buttonCOnOff->click = std::bind_front(&ListSoldierContentMane::buttonOnOffClick, this);
    }
    uiScrollC->setItemTimes(parameMane->getMySyuTimeMax() - 1);
    seigen();
}

void ListSoldierContentMane::seigen() {
    seigenID = parameMane->getOnLvMy();
    // With seigenID at 3, kinds 0 to 3 show in full and kind 4 is the last row, with a hidden name
    // and a black icon.
    uiScrollC->setSeigenTime(seigenID + 1);
}

void ListSoldierContentMane::itemUpdate(UIScrollContent& content, int listID, int myid) {
    const SoldierListContent& row = *content.soldierListContent;
    const dataMyPrame& stats = parameMane->GetMyLVStat(myid);
    const bool teaser = isTeaser(myid);
    row.textName->setText(teaser ? "? ? ? ?" : stats.soldierParam2->name);
    row.imageIcon->setSprite(heroGraMane->getSoldier(myid, HeroGraMane::kIcon));
    row.imageIcon->setColor(teaser ? platform::kBlack : platform::kWhite);
    row.nameBackButton->setInteractable(!teaser);
    row.SetButtonPos_Text(stats.lv);
    // showCurrent takes the kind from indexOf(listID), not from myid, so the two must already
    // agree when this method is called.
    showCurrent(listID);
}

void ListSoldierContentMane::myTimeUpdate(std::span<const float> myTime, std::span<const float> myTimeMax) const {
    for (const int listID : shownRows()) {
        const int kind = indexOf(listID);
        // An owned kind shows its share of the waiting time: 3 of 4 seconds give 0.75, and 5 of 4
        // are held at 1. At level 0 the times are not read at all. The spans are indexed without a
        // check, so they must reach every owned kind that shows.
        const float filled = levelOf(listID) > 0 ? std::clamp(myTime[kind] / myTimeMax[kind], 0.f, 1.f) : kIdleGauge;
        part(listID).contentListGauge->setScale(platform::Vec2{filled, 1});
    }
}

SoldierListContent& ListSoldierContentMane::part(int listID) const {
    return *contentList[listID]->soldierListContent;
}

int ListSoldierContentMane::levelOf(int listID) const {
    return ParameMane::GetCurrentMyLV(indexOf(listID));
}

void ListSoldierContentMane::showCurrent(int listID) {
    part(listID).showStats(parameMane->GetMyLVStat(indexOf(listID)));
    lvUpButtonUpd2(listID);
}

void ListSoldierContentMane::showPreview(int listID) {
    // A kind at level 0 gets no preview, and the row keeps what showCurrent wrote.
    if (levelOf(listID) == 0) return;
    const int kind = indexOf(listID);
    part(listID).showPreview(parameMane->GetMyLVStat(kind), parameMane->GetMyLVStatPlusLV1(kind));
}

void ListSoldierContentMane::lvUpButtonUpd2(int listID) {
    const SoldierListContent& row = part(listID);
    const int kind = indexOf(listID);
    const dataMyPrame& stats = parameMane->GetMyLVStat(kind);
    const std::string cost = L::Tani(stats.coinNextCost);
    // A teaser counts as neither owned nor on sale, whatever its level or the player's coins.
    const bool owned = !isTeaser(kind) && stats.lv > 0;
    const bool onSale = !isTeaser(kind) && mainParaMana->coinIsUP(stats.coinNextCost);

    if (isTeaser(kind)) {
        row.showOffer(RowText::greyed(L::g("獲得")), RowText::greyed(cost));
        row.SetOFFButtonLVUP();
    } else {
        row.showOffer(L::g(owned ? "レベルアップ" : "獲得"), RowText::price(cost, onSale));
        row.SetButtonLVUP(stats.lv, DataVIro81Wrapper::resetTimes(), onSale);
    }
    // The mark points out a first hire that the player can pay; an affordable level-up of an owned
    // kind does not raise it.
    row.bikkuriIcon->setVisible(onSale && !owned);
    owned ? row.SLCOnOff->activeTrue() : row.SLCOnOff->activeFlase();
    mainC->myMana->getMyOnOff(kind) ? row.SLCOnOff->on() : row.SLCOnOff->off();
}

bool ListSoldierContentMane::lvupXX(int listID, int times) {
    if (!parameMane->LvUps_My(indexOf(listID), times)) return false;
    // A first hire can change which kind is for hire, so the limit is worked out anew; after a
    // refused purchase it stays as it was.
    seigen();
    return true;
}

void ListSoldierContentMane::buttonOnOffClick(int listID) {
    AudioMana::ok();
    mainC->myMana->myOnOffFunc(indexOf(listID));
    // The redraw reads the new state back from myMana, so it has to follow the switch.
    lvUpButtonUpd();
}
