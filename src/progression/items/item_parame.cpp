/*
 * Turns an item's level into its effect values and its shop texts. The player's own level is first
 * held to the maximum, then run boosts are added, and `valueAt` applies the item's own curve to
 * the result. `getParaP1` keeps the last value for the current level, while `GetParaP1` computes
 * one for a given level. `SetShopStrData` builds the texts from these values and has to run again
 * after a change of level, boosts or language.
 */
#include "progression/items/item_parame.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "foundation/text/l.h"
#include "platform/text/format.h"
#include "platform/text/utf8.h"
#include "progression/items/item_data_do.h"
#include "progression/items/item_gaibu_power_up_mana.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"

namespace {

using enum ItemId::Id;

/// Levels 1 to 18 of the basic HP and attack items.
constexpr std::array<float, 18> kEarlyLevels{30,  65,  100, 140, 185, 230, 280, 330,  385,
                                             460, 535, 610, 690, 770, 850, 935, 1030, 1130};

/// Above `threshold` a value only grows by `factor`.
struct SoftCap {
    float threshold;
    float addend;
    float factor;
};

// Each addend equals the threshold times (1 - factor), so the curve bends without a jump: at
// 25,000 the first cap gives 3,000 + 0.88 x 25,000 = 25,000.
constexpr std::array<SoftCap, 7> kBasicCaps{{
    {25e3f, 3000, 0.88f},
    {50e3f, 9000, 0.82f},
    {1e5f, 24000, 0.76f},
    {5e5f, 150000, 0.70f},
    {1e6f, 400000, 0.60f},
    {1e7f, 4e6f, 0.60f},
    {1e8f, 4e7f, 0.60f},
}};

constexpr std::array<SoftCap, 7> kTierCaps{{
    {25e3f, 3000, 0.88f},
    {50e3f, 8250, 0.825f},
    {1e5f, 23000, 0.77f},
    {5e5f, 137500, 0.715f},
    {1e6f, 370000, 0.63f},
    {1e7f, 3600000.25f, 0.64f},
    {1e8f, 35e6f, 0.65f},
}};

float softCapped(float value, std::span<const SoftCap> caps) {
    for (const SoftCap& cap : caps) {
        // The caps build on one another in ascending order, each testing the value already
        // reduced. With the basic caps, 100,000 becomes 91,000, then 83,620, and so never reaches
        // the third.
        if (value > cap.threshold) value = cap.addend + cap.factor * value;
    }
    return value;
}

float downToFives(float value) {
    const float whole = std::floor(value);
    // 1,237.8 becomes 1,237 and then 1,235.
    return whole - std::fmod(whole, 5.f);
}

/// The price discounts slow down twice on their way towards 100 %.
float dampedDiscount(float value, std::int64_t level) {
    // From level 76 on both lines apply in turn: a value of 90 becomes 77.5 and then 78.75.
    if (level >= 46) value = 32.5f + 0.5f * value;
    if (level >= 76) value = 40 + 0.5f * value;
    return value;
}

float quadrupledAtMilestones(float value, std::int64_t level) {
    for (const int milestone : {10, 50, 100, 500, 1000, 5000, 10000, 50000, 100000}) {
        // The factors multiply: level 120 has passed 10, 50 and 100, which makes 64 times the
        // value.
        if (level >= milestone) value *= 4;
    }
    return value;
}

/// (level - 1) x level, which passes 32 bits at level 46,342.
float pairsOf(std::int64_t level) {
    return static_cast<float>((level - 1) * level);
}

float upToHundredths(float value) {
    // 12.341 becomes 12.35.
    return std::ceil(value * 100) / 100;
}

bool writtenWithUnits(int itemID, float value) {
    // The listed items use units at any size. Others do so for whole numbers from 1,000 on, such
    // as 1,500 but not 1,500.5, and for anything above ten million.
    constexpr std::array kLargeItems{Hp, Attack, HpTier2, AttackTier2, HpTier3, AttackTier3, StartingCoins, FireSword};
    return std::ranges::count(kLargeItems, itemID) > 0 || (value >= 1000 && value == std::floor(value)) || value > 1e7f;
}

int boostLevels(int itemID) {
    return KakeraParameMane::published() ? KakeraParameMane::GetItemGaibuPowerUPMana().GetGaibuPlusLV(itemID) : 0;
}

}  // namespace

ItemParame::ItemParame(int itemID, int lv, const ItemData_DO& row)
    : itemID(itemID),
      lv(lv),
      lvmax(row.max),
      limitLine(static_cast<int>(row.plusLimitLine)),
      sort(row.sort),
      i1(row.plusPara),
      limitI1(row.plusLimitPara),
      i2(row.plusPara2),
      paraFrontStr(row.parameMaeStr),
      paraAfter(row.prameAfterStr) {}

int ItemParame::capped(int level) const {
    // A maximum of 0 means that the item has none.
    return lvmax != 0 ? std::min(level, lvmax) : level;
}

float ItemParame::baseValue(std::int64_t level) const {
    // Without a limit line, each level adds `i2` more than the one before: with `i1` 10 and `i2`
    // 2, three levels give 10 + 12 + 14 = 36.
    if (limitLine == 0) return pairsOf(level) * 0.5f * i2 + i1 * static_cast<float>(level);
    if (level < limitLine) return i1 * static_cast<float>(level);
    // Levels beyond the line are worth `limitI1` each: with a line at 50, `i1` 2 and `limitI1` 1,
    // level 60 gives 10 + 100 = 110.
    return limitI1 * static_cast<float>(level - limitLine) + i1 * static_cast<float>(limitLine);
}

float ItemParame::GetParaP1(int level, bool okGaibuPowerUp) const {
    // Boosts are added after the cap and may pass the maximum: level 12 with a maximum of 10 and 3
    // boost levels counts as 13. The sum is 64 bits wide so that it cannot overflow.
    return valueAt(std::int64_t{capped(level)} + (okGaibuPowerUp ? boostLevels(itemID) : 0));
}

float ItemParame::getParaP1() const {
    const std::int64_t effective = std::int64_t{capped(lv)} + boostLevels(itemID);
    // The effective level is the only key, so a new level or a new set of boosts leads to a fresh
    // value without an explicit reset.
    if (effective != keptFor) {
        kept = valueAt(effective);
        keptFor = effective;
    }
    return kept;
}

float ItemParame::valueAt(std::int64_t effective) const {
    const float value = baseValue(effective);
    switch (itemID) {
        case Hp:
        case Attack:
            // The lower bound keeps level 0 from indexing before the table; it falls through to
            // the formula, as do levels from 19 on.
            if (effective >= 1 && effective <= std::ssize(kEarlyLevels)) return kEarlyLevels[effective - 1];
            return downToFives(softCapped(value, kBasicCaps));
        case HpTier2:
        case AttackTier2:
        case HpTier3:
        case AttackTier3: return downToFives(softCapped(value, kTierCaps));
        case HeroDiscount:
        case SoldierDiscount: return dampedDiscount(value, effective);
        case StartingCoins: return quadrupledAtMilestones(value, effective);
        // Ignores the base value altogether: level 3 gives 6 + 120 = 126.
        case FireSword: return pairsOf(effective) + 40 * static_cast<float>(effective);
        default: return value;
    }
}

float ItemParame::GetParaP2(int level, bool /*okGaibuPowerUp*/) const {
    // Only the fire sword has a second value, 5 per level, and boosts do not add to it.
    return itemID == FireSword ? 5 * static_cast<float>(capped(level)) : 0;
}

std::string ItemParame::GetName() const {
    return L::g_item(fmt::format("con{}name", itemID));
}

void ItemParame::SetShopStrData() {
    std::string& cachedName = name_cash_[itemID];
    // Texts are looked up once per item and reused until `ChangeLang` empties the caches.
    if (cachedName.empty()) cachedName = GetName();
    std::string& cachedDescription = setumei_cash_[itemID];
    if (cachedDescription.empty()) cachedDescription = L::g_item(fmt::format("con{}setu", itemID));
    name = fmt::format("{} {}LV", cachedName, lv);
    setumei = cachedDescription;

    const float value = upToHundredths(GetParaP1(lv, false));
    // The style is chosen once, from the value without boosts, so that the value and its bonus are
    // written alike.
    const auto written = [&, withUnits = writtenWithUnits(itemID, value)](float amount) {
        return (withUnits ? L::Tani(double{amount}) : platform::toText(amount)) + paraAfter;
    };

    paraStr_NoGaibu = itemID == FireSword ? fmt::format("+{}%\n", L::Tani(double{getParaP2()})) : "";
    if (!paraFrontStr.empty()) paraStr_NoGaibu += L::g(paraFrontStr);
    paraStr_NoGaibu += written(value);

    paraStr = paraStr_NoGaibu;
    if (boostLevels(itemID) > 0) {
        // The bonus is the boosted value less the rounded one without boosts, because boost levels
        // need not be worth the same as earlier ones.
        paraStr += fmt::format(" <color=#66DDFF>(+{})</color>", written(upToHundredths(getParaP1() - value)));
    }
}

std::string ItemParame::DebugLogStrOut() const {
    const auto field = [](std::string_view label, const std::string& value) {
        return fmt::format("{}:<color=#F00>{}</color> ", label, value);
    };
    std::string line = fmt::format("ID:{} {}", itemID, name);
    if (platform::utf8::length(line) <= 14) line += '\t';
    line += field("\tMax", std::to_string(lvmax));
    // Without a maximum there is no top level whose values could be shown.
    if (lvmax != 0) {
        line += field("値1", platform::toText(GetParaP1(lvmax, false)));
        line += field("値2", platform::toText(GetParaP2(lvmax)));
    }
    // This text and the name come from the last `SetShopStrData`, which therefore has to run
    // first.
    return line + field("説明上の値(1LV)", paraStr_NoGaibu);
}

void ItemParame::ChangeLang() {
    // Only the caches are emptied; texts already built keep the old language until
    // `SetShopStrData` runs again.
    name_cash_.clear();
    setumei_cash_.clear();
}
