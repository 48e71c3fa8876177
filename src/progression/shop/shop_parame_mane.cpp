/*
 * Prices and describes the crystal shop's offers and hands over what was bought. An offer is built
 * afresh at each request from the current items, hero stats and best floor, so its price and texts
 * hold for that moment. Delivery goes through the listener and works out the coins again with the
 * same function that filled the offer, so both agree as long as nothing changed in between.
 */
#include "progression/shop/shop_parame_mane.h"

#include <fmt/format.h>
#include <algorithm>

#include "foundation/text/l.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/shop/shop_listener.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace {

// In crystals.
constexpr int kUltimateCoinPrice = 10;
constexpr int kFairiesPrice = 10;
constexpr int kPricePerRecoveredSkill = 4;

constexpr float kSecondsPerFairy = 0.1f;

// Guards the subtraction of `FirstSwordPack`, whose result indexes both `fireSordTimes` and
// `crystalTimes`.
bool isSwordPack(int contentID) {
    return contentID >= OfferId::FirstSwordPack && contentID <= OfferId::LastSwordPack;
}

std::string beforeAndAfter(double before, double after, std::string_view unit) {
    return fmt::format("   +{0}{2} → <color=#66DDFF>+{1}{2}</color>", L::Tani(before), L::Tani(after), unit);
}

}  // namespace

ShopParame ShopParameMane::getData(int contentID) const {
    ShopParame offer{.contentID = contentID};
    // The amount has to be set before the texts are made, since the description quotes it.
    if (contentID == OfferId::UltimateCoin) offer.i1 = ultimateCoins();
    setShopStrData(offer);
    return offer;
}

void ShopParameMane::lvUP(int contentID) const {
    // Without a listener nothing is delivered. `Support` has no branch below: it has texts, but
    // costs and grants nothing.
    if (!listener) return;
    if (contentID == OfferId::UltimateCoin) {
        listener->OnKyuukyokuGetCoin();
        listener->addCoinP(ultimateCoins());
    } else if (contentID == OfferId::Fairies) {
        listener->skillTibiYuusyaOnFunc(kSecondsPerFairy);
    } else if (contentID == OfferId::SkillRecovery) {
        listener->AllRecovery();
    } else if (isSwordPack(contentID)) {
        listener->getItem46FromShop(fireSordTimes[contentID - OfferId::FirstSwordPack]);
    }
}

void ShopParameMane::setShopStrData(ShopParame& offer) const {
    switch (offer.contentID) {
        case OfferId::UltimateCoin:
            offer.name = L::g("究極コイン");
            offer.setumei = L::fill(L::g("[0]のコインを獲得する"), L::Tani(offer.i1));
            offer.daiyaCost = kUltimateCoinPrice;
            break;
        case OfferId::Fairies:
            offer.name = L::g("妖精召喚");
            offer.setumei = fairyText();
            offer.daiyaCost = kFairiesPrice;
            break;
        case OfferId::SkillRecovery:
            offer.name = L::g("スキル回復");
            offer.setumei = L::g("全スキルを回復する。");
            // Three skills that are running or cooling down cost 12 crystals; with none the price
            // is 0.
            offer.daiyaCost = listener ? kPricePerRecoveredSkill * listener->GetPossibleRecoveryTimes() : 0;
            break;
        case OfferId::Support:
            offer.name = L::g("応援");
            offer.setumei = L::g("面白ければぜ");
            break;
        default:
            if (!isSwordPack(offer.contentID)) break;
            const int pack = offer.contentID - OfferId::FirstSwordPack;
            const int swords = fireSordTimes[pack];
            offer.name = L::g("ファイアソード") + (swords > 1 ? fmt::format(" x{}", swords) : "");
            offer.setumei = fireSwordText(swords);
            offer.daiyaCost = crystalTimes[pack];
    }
}

/// As much as 280 enemies of the best floor would pay, and up to three times that with the chest-coin item.
BigDoubleVKR ShopParameMane::ultimateCoins() const {
    // An item effect of 1,000 gives 1.5, and from 4,000 on the bonus stays at 3. The flat 100,000
    // below is added afterwards and does not grow with the item.
    const double bonus = std::clamp(1 + 0.0005f * kakeraParaMana->getPara(ItemId::ChestCoins), 1.f, 3.f);
    BigDoubleVKR coins = listener ? listener->floorCoin(DataVIro81Wrapper::bestFloor()) : BigDoubleVKR();
    return coins.kakeru(bonus * 280).plu(100000);
}

std::string ShopParameMane::fairyText() const {
    // A hero attack of 500 is shown as 4,000. `lvUP` starts the summon without passing this
    // figure, so changing it here changes the text alone.
    const BigDoubleVKR attack = parameMane->GetHeroLVStat().atk.getKakeru(6).plu(1000);
    return fmt::format("{}\nHP : 1, {} : {}", L::g("100秒間、妖精を最上階で大量に召喚する"), L::g("攻撃力"),
                       L::Tani(attack));
}

std::string ShopParameMane::fireSwordText(int swords) const {
    constexpr int kSword = ItemId::FireSword;
    const int before = ItemFuncExtends::getItemLV(kSword);
    // With 3 swords owned and a pack of 5, levels 3 and 8 are compared, both without the run's
    // boosts.
    const int after = before + swords;
    const std::string text = fmt::format(
        "{}\n{}\n<size=19>{}\n{}</size>", L::g("ファイアソードを[0]個購"), L::g("勇者と兵士の攻n"),
        beforeAndAfter(kakeraParaMana->getPara2_LV(kSword, before), kakeraParaMana->getPara2_LV(kSword, after), "%"),
        beforeAndAfter(kakeraParaMana->getPara_LV(kSword, before), kakeraParaMana->getPara_LV(kSword, after), ""));
    // Filled last, on the joined text, because the `[0]` sits inside a looked-up sentence.
    return L::fill(text, swords);
}
