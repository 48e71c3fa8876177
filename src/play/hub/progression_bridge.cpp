/*
 * Turns what levels, items and the shop ask for into calls on the managers, nearly all of them
 * reached through MainGame. The bridge holds no game state of its own, so each answer comes fresh
 * from the manager that owns it. mainC is used unchecked and must be set before the first call
 * arrives.
 */
#include "play/hub/progression_bridge.h"

#include "play/economy/main_parame_mana.h"
#include "play/effects/effect.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "play/units/my_manager.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/shop/shop_parame_mane.h"
#include "progression/stats/parame_mane.h"
#include "screens/lists/bottom_main_list_window_mana.h"
#include "screens/lists/list_kakera_content_mane.h"

// Each listener is cleared only if it still points here. A bridge that has registered in the
// meantime keeps its place when this one goes.
ProgressionBridge::~ProgressionBridge() {
    if (ParameMane::listener == this) ParameMane::listener = nullptr;
    if (KakeraParameMane::listener == this) KakeraParameMane::listener = nullptr;
    if (ShopParameMane::listener == this) ShopParameMane::listener = nullptr;
}

bool ProgressionBridge::coinIsUP(const BigDoubleVKR& price) const {
    return mainC->mainParaMana->coinIsUP(price);
}

void ProgressionBridge::reduceCoinP(const BigDoubleVKR& price) {
    mainC->mainParaMana->reduceCoinP(price);
}

void ProgressionBridge::appendResetTrace(std::string_view letters) {
    mainC->mainParaMana->appendResetTrace(letters);
}

// Leads to the same manager as setParame. The argument picks the overload there: a single record
// for the hero, a span and the changed kind for the soldiers.
void ProgressionBridge::setHeroParame(const dataMyPrame& hero) {
    mainC->myMana->setParame(hero);
}

void ProgressionBridge::setParame(std::span<const dataMyPrame> soldiers, int changedKind) {
    mainC->myMana->setParame(soldiers, changedKind);
}

void ProgressionBridge::setHeroOkTimes(int heroesAlive) {
    mainC->myMana->setHeroOkTimes(heroesAlive);
}

void ProgressionBridge::setBerserkerKakuritu(float chance) {
    mainC->myMana->setBerserkerKakuritu(chance);
}

// Uses the same arguments as the launch bonus, so both start from the same coin value for a floor.
// A change to one should be weighed against the other.
BigDoubleVKR ProgressionBridge::floorCoin(int floor) const {
    return mainC->enemyFloorMana->getCoin(floor, 0, false, false, false);
}

void ProgressionBridge::activeFloorMinOn(int sealedFloors) {
    mainC->enemyFloorMana->activeFloorMinOn(sealedFloors);
}

void ProgressionBridge::activeFloorMinAutoSet(int openFloors) {
    mainC->enemyFloorMana->activeFloorMinAutoSet(openFloors);
}

void ProgressionBridge::SkillSettingCheck() {
    mainC->_PlayerSkillMana.SkillSettingCheck();
}

// The item list may not exist at this moment, and then there is nothing to refresh.
void ProgressionBridge::runBoostsChanged() {
    if (auto* itemList = BottomMainListWindowMana::GetListKakeraContentMane()) itemList->seigen();
}

void ProgressionBridge::updateUnitsAndFloors() {
    mainC->myMana->updateItem();
    mainC->enemyFloorMana->updateItem();
}

// The hub's part reads the heroes-per-tap item again, so a changed item counts from the next tap
// on.
void ProgressionBridge::updateSkillsAndHub() {
    mainC->_PlayerSkillMana.UpdateItem();
    mainC->updateItem();
}

int ProgressionBridge::GetPossibleRecoveryTimes() const {
    return mainC->_PlayerSkillMana.GetPossibleRecoveryTimes();
}

void ProgressionBridge::OnKyuukyokuGetCoin() {
    mainC->effectC->OnKyuukyokuGetCoin();
}

void ProgressionBridge::addCoinP(const BigDoubleVKR& coins) {
    mainC->mainParaMana->addCoinP(coins);
}

void ProgressionBridge::skillTibiYuusyaOnFunc(float secondsPerFairy) {
    mainC->myMana->skillTibiYuusyaOnFunc(secondsPerFairy);
}

void ProgressionBridge::AllRecovery() {
    mainC->_PlayerSkillMana.AllRecovery();
}

void ProgressionBridge::getItem46FromShop(int fireSwords) {
    mainC->mainParaMana->getItem46FromShop(fireSwords);
}
