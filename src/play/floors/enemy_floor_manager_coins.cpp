/*
 * Works out what a kill pays and hands it over. A kill frees its slot, is priced at once, and is
 * paid either directly or, out of view, after a wait in a small fixed buffer that a tick counts
 * down. The price is the floor's base coins times factors cached from items and ranking, so a
 * change in those counts only after the matching update call.
 */
#include <algorithm>
#include <utility>

#include "play/economy/main_parame_mana.h"
#include "play/enemies/enemy.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace {

constexpr std::array kSlotCoins{1.0, 1.1, 1.24, 1.38, 1.52};
constexpr float kChestCoins = 10;
/// About as long as the coins of a kill in view are in the air.
constexpr float kCoinDelay = 0.7f;

}  // namespace

BigDoubleVKR EnemyFloorManager::getCoin(int floor, int slot, bool chest, bool itemBonus, bool skill) const {
    if (stats_.empty()) return {};

    // Slots past the fifth pay like the fifth: slot 7 also gets 1.52.
    const double slotFactor = kSlotCoins[std::min(static_cast<std::size_t>(slot), kSlotCoins.size() - 1)];
    // A copy, so that the factors below leave the table as it is.
    BigDoubleVKR coins = stats_[std::clamp(floor, 0, kFloorCount - 1)].dataFloorBaseCoin;
    coins.kakeru(slotFactor * (skill && skillOugonka ? skillOugonkaBairitu : 1));
    if (itemBonus) coins.kakeru(item5Coin * item50TuboCoin);
    coins.kakeru(rankingBunusCoin);
    if (chest) coins.kakeru(item19TakarabakoCoin * kChestCoins);
    return coins;
}

double EnemyFloorManager::GetRankingBonusCoin() {
    double percent = 0;
    for (const int slot : DataVIro81Wrapper::Sin::RankingVal) {
        // Negative entries count as 0. Entries of 300 and 200 add 3 and 2, which gives a factor of
        // 1.05.
        percent += std::max(DataVIro81Wrapper::GetSin50(slot) / 100, 0.0);
    }
    return 1 + 0.01 * percent;
}

void EnemyFloorManager::deleteEnemy(int floor, int slot, bool onScreen, bool chest) {
    floors_[floor].enemyObjC[slot] = nullptr;
    DataVIro81Wrapper::setGEI_Add_NotSave(GeiSlot::kKills);
    // Priced now, with the gold rain as it stands, so a delayed payment keeps its factor if the
    // rain ends meanwhile.
    const BigDoubleVKR coins = getCoin(floor, slot, chest, true, true);

    if (isBossSlot(floor, slot)) {
        enemyFloorBossDeadOn[floor] = true;
        collectChests(floor);
    }
    onScreen ? mainC->mainParaMana->addCoinP(coins) : payLater(coins);
}

void EnemyFloorManager::payLater(const BigDoubleVKR& coins) {
    const auto place = std::ranges::find(delayedCoins_, 0.0f, &DelayedCoin::delayCoinTime);
    // With all 25 places taken, the coins are paid early rather than lost.
    if (place == delayedCoins_.end()) return mainC->mainParaMana->addCoinP(coins);
    *place = {coins, kCoinDelay};
}

void EnemyFloorManager::UPD_delayCoinUpdate() {
    const float elapsed = std::exchange(delayCoinUpdateTime, 0.0f);
    for (auto& [coins, time] : delayedCoins_) {
        if (time == 0) continue;
        // Stopping at exactly 0 both triggers the payment and frees the place; a time below 0
        // would do neither.
        time = std::max(time - elapsed, 0.0f);
        if (time == 0) mainC->mainParaMana->addCoinP(coins);
    }
}

void EnemyFloorManager::updateItem() {
    const auto share = [this](ItemId::Id item) { return mainC->kakeraParaMana->getPara(item) / 100; };
    item5Coin = 1 + share(ItemId::Coins);
    item18TakarabakoRitu = 1 + share(ItemId::ChestChance);
    item19TakarabakoCoin = 1 + share(ItemId::ChestCoins);
    // The enemy factors shrink as the item's parameter grows: 100 would bring them to 0.
    item20KaihukuDeley = 1 - share(ItemId::EnemyRecovery);
    item27EnemyHpDown = 1 - share(ItemId::EnemyHpDown);
    item28EnemyATKDown = 1 - share(ItemId::EnemyAttackDown);
    updateItem50_whenCrystalCh();
    rankingBunusCoin = GetRankingBonusCoin();
}

void EnemyFloorManager::updateItem50_whenCrystalCh() {
    item50TuboCoin = 1 + mainC->kakeraParaMana->getPara48_49_50_tubo(ItemId::CrystalCoins) / 100;
}

void EnemyFloorManager::skillOugonkaOnFunc(double factor) {
    skillOugonkaBairitu = factor;
    setGoldRain(true);
}

void EnemyFloorManager::skillOugonkaOffFunc() {
    setGoldRain(false);
}

void EnemyFloorManager::setGoldRain(bool on) {
    skillOugonka = on;
    // Reaches only the enemies that are on the open floors at the moment of the switch.
    for (int floor = activeFloorMin; floor < activeFloorMax; ++floor) {
        for (Enemy* enemy : GetEnemyA(floor)) {
            if (enemy) on ? enemy->skillOugonkaOn() : enemy->skillOugonkaOff();
        }
    }
}
