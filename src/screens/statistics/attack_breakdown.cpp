/*
 * Turns seven attack items into Bonus values and writes from them a list of the items and three
 * worked sums: the base value, then those for soldiers from level 1000 and from level 10000. The
 * three tiers and the swords add up to one base, while crystals, veteran and elite multiply it.
 * The formula shown and the total are built separately, so a change to one must be made in the
 * other too.
 */
#include "screens/statistics/attack_breakdown.h"

#include <fmt/format.h>

#include "foundation/text/l.h"
#include "platform/text/format.h"
#include "progression/items/kakera_parame_mane.h"

namespace {

constexpr const char* kUnknownLine = " ?  ?  ?  ?  ?\n";

/// What one item adds to the attack.
struct Bonus {
    std::string name;
    bool owned;
    float percent;
    std::string text;

    // Turns a percentage into a multiplier: 25 gives 1.25.
    [[nodiscard]] float factor() const { return 1 + 0.01f * percent; }
    /// Its term in a formula, which an item not owned does not have.
    [[nodiscard]] std::string term(std::string_view sign) const {
        return owned ? fmt::format(" {} {}", sign, text) : "";
    }
    [[nodiscard]] std::string line() const { return owned ? fmt::format(" {} ( {} )\n", name, text) : kUnknownLine; }
};

std::string percentText(float percent) {
    return L::Tani(double{percent}) + "%";
}

Bonus bonusOf(KakeraParameMane& items, int itemID) {
    const ItemParame item = items.GetDataFromIID(itemID);
    // The crystals have a getter of their own for the percentage, and their text goes through
    // toText instead of L::Tani.
    if (itemID == ItemId::CrystalAttack) {
        const float percent = items.getPara48_49_50_tubo(itemID);
        return {item.GetName(), item.lv > 0, percent, platform::toText(percent) + "%"};
    }
    // The fire sword's attack share is read from its second parameter, the other items' from their
    // first.
    const float percent = itemID == ItemId::FireSword ? item.getParaP2() : item.getParaP1();
    return {item.GetName(), item.lv > 0, percent, percentText(percent)};
}

std::string heading(std::string_view key) {
    return fmt::format("{}<b>{}</b>\n", L::g("■"), L::g(key));
}

}  // namespace

std::string attackBreakdown(KakeraParameMane& items) {
    const Bonus tier1 = bonusOf(items, ItemId::Attack);
    const Bonus tier2 = bonusOf(items, ItemId::AttackTier2);
    const Bonus tier3 = bonusOf(items, ItemId::AttackTier3);
    const Bonus swords = bonusOf(items, ItemId::FireSword);
    const Bonus crystals = bonusOf(items, ItemId::CrystalAttack);
    const Bonus veteran = bonusOf(items, ItemId::VeteranAttack);
    const Bonus elite = bonusOf(items, ItemId::EliteAttack);

    // These percentages are summed before anything multiplies: 10, 20, 0 and 30 give 1.6.
    const float base = 1 + 0.01f * (tier1.percent + tier2.percent + tier3.percent + swords.percent);
    // The first tier is written without a sign and even when not owned, so the brackets are never
    // empty and no sum begins with a plus.
    const std::string formula = fmt::format("  ( {}{}{}{} ){}", tier1.text, tier2.term("+"), tier3.term("+"),
                                            swords.term("+"), crystals.term("x"));
    // Turns the product back into a gain: a base of 1.6 with a factor of 1.5 is 2.4 times the
    // attack, which is written as 140 percent.
    const auto total = [base](float factor) { return fmt::format(" = {}\n", percentText(factor * base * 100 - 100)); };

    std::string text = heading("装備アイテム");
    for (const Bonus* bonus : {&tier1, &tier2, &tier3, &swords, &crystals, &veteran, &elite}) text += bonus->line();

    text += "\n" + heading("基本値") + formula + "\n " + total(crystals.factor());

    text += "\n" + heading("1000LV以上の兵士");
    // Without the veteran item the whole sum is replaced by question marks, not just its term.
    text +=
        veteran.owned ? formula + veteran.term("x") + "\n" + total(crystals.factor() * veteran.factor()) : kUnknownLine;

    text += "\n" + heading("10000LV以上の兵士");
    // Soldiers from level 10000 have passed level 1000 too, so the veteran factor multiplies here
    // along with the elite one.
    text += elite.owned ? formula + veteran.term("x") + elite.term("x") + "\n" +
                              total(crystals.factor() * elite.factor() * veteran.factor())
                        : kUnknownLine;
    return text;
}
