/*
 * Chooses the item that a floor drops. Some floors have a set item; otherwise one is picked from
 * the ranking of items, with higher floors reaching further into it. The pick then passes through
 * three stages in a fixed order: it is steered by what the player already owns, checked by the
 * gates, and settled into a tier below its maximum. The stages share the site's luck and height,
 * which are drawn after the first pick and before the steering.
 */
#include "progression/items/item_drop.h"

#include <algorithm>

#include "platform/random.h"
#include "progression/items/drop_odds.h"
#include "progression/items/item_func_extends.h"
#include "save/records/data_v_iro81_wrapper.h"

namespace {

using platform::Random;
using enum ItemId::Id;

constexpr auto levelOf = ItemFuncExtends::getItemLV;
constexpr auto chance = DropOdds::chance;
constexpr auto within = DropOdds::within;

constexpr float kLuckyChance = 0.164f;
constexpr int kExclusionAttempts = 100;

// The share of the ranking that a pick may reach. Floor 500 at 0.0008 gives 0.4 to 0.45, and the
// limit keeps high floors from reaching the whole list.
float reachAt(int floor, float perFloor, float limit) {
    return std::min(Random::range(0.f, 0.05f) + static_cast<float>(floor) * perFloor, limit);
}

/// Now and then a drop counts as coming from a higher floor.
int effectiveHeight(int floor) {
    constexpr int kJumpTarget = 999;
    const float luck = Random::value();
    // One draw serves all three bands, so they exclude each other: 4.5 % add 50 floors, 2.5 % add
    // 100 and 0.5 % add 150.
    const int height = floor + (luck <= 0.045f ? 50 : luck <= 0.07f ? 100 : luck <= 0.075f ? 150 : 0);
    if (height >= kJumpTarget) return height;
    // From 550 on both draws can apply, which makes a jump about 1.3 % likely; from 350 to 549 it
    // is 0.6 %.
    const bool jumps = (height >= 550 && chance(0.0075f)) || (height >= 350 && chance(0.006f));
    return jumps ? kJumpTarget : height;
}

/// The floors that give a first taste of the next tier.
std::optional<int> tierPreview(int floor) {
    // Floors count from 0, so 349 is the 350th.
    switch (floor) {
        case 349:
        case 549: return AttackTier2;
        case 449: return chance(0.4f) ? HpTier2 : AttackTier2;
        case 749: return AttackTier3;
        case 849: return chance(0.4f) ? HpTier3 : AttackTier3;
        default: return std::nullopt;
    }
}

}  // namespace

int ItemDrop::draw(const KakeraParameMane& items, int floor) {
    ItemDrop drop(items, floor);
    const std::optional<int> fixed = drop.setPiece();
    // A set item that is already at its maximum gives way to a ranked one.
    return fixed && !items.Tool_ItemMaxCheck(*fixed) ? *fixed : drop.rankedDrop();
}

/// The item that some floors give without a pick.
std::optional<int> ItemDrop::setPiece() const {
    const int floor = site_.floor;
    // Half of the time the preview is skipped, and its floors are treated like the rest.
    if (chance(0.5f)) {
        if (const auto item = tierPreview(floor)) return item;
    }
    if (floor >= 80) return std::nullopt;
    if (floor < 30 && levelOf(MagicLamp) < 1) return MagicLamp;
    if (floor < 60 && !items_.Tool_ItemMaxCheck(Attack)) return Attack;

    const int resets = DataVIro81Wrapper::resetTimes();
    // HP on the first run, attack after one to four resets, and from the fifth reset on HP in 30 %
    // of the cases.
    return resets == 0 || (resets >= 5 && chance(0.3f)) ? Hp : Attack;
}

int ItemDrop::rankedDrop() {
    ranking_ = items_.getItemRankID();
    // With each item at its maximum there is nothing left to pick.
    if (ranking_.lvmaxTimes == std::ssize(ranking_.itemRankID)) return Attack;

    // Based on the real floor: the luck that raises the height helps at the gates but does not
    // widen the pick.
    reach_ = reachAt(site_.floor, 0.0008f, 0.9f);
    const int candidate = pick(1);
    site_.lucky = within(kLuckyChance);
    site_.height = effectiveHeight(site_.floor);
    return settle(DropGates::admit(steer(candidate), site_));
}

int ItemDrop::GetRandomItemFromRankID(const ItemRanking& ranking, float fnum) {
    const int open = static_cast<int>(ranking.itemRankID.size()) - ranking.lvmaxTimes;
    if (open == 0) return Attack;
    // Items at their maximum fill the front of the ranking and are skipped. With 40 ids, 10 of
    // them at maximum, and `fnum` 0.5, the place is 0 to 15, so the pick falls on index 10 to 25.
    const auto place = static_cast<int>(Random::range(0.f, fnum) * static_cast<float>(open));
    return ranking.itemRankID[ranking.lvmaxTimes + std::clamp(place, 0, open - 1)];
}

int ItemDrop::GetRandomItemFromRankID_Zyogai(int zyogaiID, const ItemRanking& ranking, int floor) {
    const float fnum = reachAt(floor, 0.0006f, 0.6f);
    for (int attempt = 0; attempt < kExclusionAttempts; ++attempt) {
        if (const int item = GetRandomItemFromRankID(ranking, fnum); item != zyogaiID) return item;
    }
    // If a hundred draws gave only the excluded item, the first other one in the ranking is taken,
    // which bounds the loop above.
    const auto& ids = ranking.itemRankID;
    const auto next = std::find_if(ids.begin() + ranking.lvmaxTimes, ids.end(), [&](int id) { return id != zyogaiID; });
    return next != ids.end() ? *next : Attack;
}

int ItemDrop::ATKHPItemHosei(int itemID, int t2) {
    // The chances add up with the level: 85 % are turned away from level 15000, 92.5 % from 15100
    // and 95.5 % from 15250.
    const auto hit = DropOdds::firstHit(levelOf(itemID), {{15000, 0.85f},
                                                          {15100, 0.5f},
                                                          {15250, 0.4f},
                                                          {15500, 0.3f},
                                                          {15750, 0.25f},
                                                          {16000, 0.4f},
                                                          {16500, 0.3f},
                                                          {17000, 0.8f},
                                                          {18000, 0.6f},
                                                          {19000, 0.7f},
                                                          {20000, 0.9f},
                                                          {25000, 0.9f},
                                                          {30000, 0.9f}});
    return hit ? t2 : itemID;
}

int ItemDrop::pick(float share) const {
    return GetRandomItemFromRankID(ranking_, reach_ * share);
}

int ItemDrop::pickOtherThan(int item, float share) const {
    const int picked = pick(share);
    // A repeat becomes attack instead of a new draw, so this always ends after one pick.
    return picked == item ? Attack : picked;
}

int ItemDrop::steer(int item) const {
    // Starting coins mean nothing before the first reset, but later they must keep pace with the basic items.
    if (item == StartingCoins && DataVIro81Wrapper::resetTimes() == 0) item = Attack;
    // Three times in four a basic item gives way while the coins lag: at a basic level of 1000
    // they do so up to level 650.
    if (DropOdds::isBasic(item) && levelOf(item) >= 400 && within(0.75f) &&
        0.65 * levelOf(item) >= levelOf(StartingCoins)) {
        item = StartingCoins;
    }
    // Quests wait for their item, so it jumps the queue.
    if (levelOf(QuestChance) < 1 && chance(0.85f) && site_.height > 145 + Random::range(0, 110)) return QuestChance;

    // The order counts: a new pick made in one line can be an item that a later line still has to
    // check.
    if (item == HeroesPerTap) item = heroesPerTap();
    if (item == StartingCoins) item = startingCoins();
    if (item == StartingLevels) item = startingLevels();
    if (item == StartingLevels2) item = startingLevels2();
    return item;
}

bool ItemDrop::heroesPerTapInReach() const {
    return site_.isHundredth() && site_.height >= (levelOf(HeroesPerTap) <= 1 ? 1100 : 1500);
}

int ItemDrop::heroesPerTap() const {
    const bool kept = site_.lucky && heroesPerTapInReach() &&
                      (levelOf(HeroesPerTap) <= 1 || within(0.5f + 0.0001f * static_cast<float>(site_.height)));
    return kept ? HeroesPerTap : pickOtherThan(HeroesPerTap, 0.94f);
}

int ItemDrop::startingCoins() const {
    const bool passedOver = site_.isFiftieth() && chance(0.2f);
    // Above height 500 the item is always drawn again, and the new pick may be the same item.
    return passedOver || site_.height > 500 ? pick(0.94f) : StartingCoins;
}

int ItemDrop::startingLevels() const {
    const int kinds = levelOf(StartingKinds);
    if (kinds <= 2) return pickOtherThan(StartingLevels, 0.7f);

    const int lv = levelOf(StartingLevels);
    // More starting kinds lower the bound: level 100 with 6 kinds needs 700 - 30 + 110 = 780.
    const bool tooLow = site_.height < 7 * lv - 5 * kinds + 110;
    // Off a fiftieth floor the item is always passed over. On one, a height that is too low still
    // lets a few through: 5 % with 6 kinds.
    const bool passedOver = !site_.isFiftieth() || (tooLow && chance(0.98f - 0.005f * static_cast<float>(kinds)));
    const int item = passedOver ? pickOtherThan(StartingLevels, 0.7f) : StartingLevels;
    // Applies to the replacement as well, so at these levels even another item can turn into
    // attack.
    return DropOdds::lastHit(lv, {{10000, 0.3f}, {20000, 0.2f}, {30000, 0.3f}, {40000, 0.3f}}).value_or(item);
}

int ItemDrop::startingLevels2() const {
    // Whole-number division: below level 500 the quotient is 0 and nothing is earned. Going on
    // from level 2 of the second item takes level 1000 of the first.
    const bool earned = levelOf(StartingLevels) / 500 >= std::max(levelOf(StartingLevels2), 1);
    const bool passedOver = !site_.isFiftieth() && chance(0.3f);
    return earned && !passedOver && site_.height >= 200 ? StartingLevels2 : Attack;
}

int ItemDrop::settle(int item) const {
    if (site_.height < 600 && item == HpTier3) item = HpTier2;
    if (site_.height < 600 && item == AttackTier3) item = AttackTier2;
    // Most gates fall back on attack, so HP would be left behind.
    if (item == Attack && 0.5 * levelOf(Attack) > levelOf(Hp) && within(0.4f)) item = Hp;
    if (DropOdds::isBasic(item) && site_.isFiftieth() && site_.height >= 499) {
        // One in five is drawn again from the lower part of the ranking; the others rise to tier
        // 2.
        item = !within(0.8f) ? pick(0.6f) : item == Hp ? HpTier2 : AttackTier2;
    }
    if (item == HeroesPerTap && !heroesPerTapInReach()) item = pick(0.8f);
    // Fire swords are sold, never found.
    if (item == FireSword) item = GetRandomItemFromRankID_Zyogai(FireSword, ranking_, site_.height);
    // The maximum is checked twice, because moving between tiers can turn an allowed item into one
    // that is full.
    return belowMaximum(spreadOverTiers(raisedInTier(belowMaximum(item))));
}

int ItemDrop::belowMaximum(int item) const {
    if (!items_.Tool_ItemMaxCheck(item)) return item;
    return chance(0.3f) ? Hp : Attack;
}

int ItemDrop::raisedInTier(int item) const {
    const auto raised = [&](int tier2, int tier3) {
        // A single draw sets the bound, so heights from 849 to 898 give tier 3 half of the time
        // and from 899 on always.
        if (site_.height >= (chance(0.5f) ? 899 : 849)) return tier3;
        return site_.height > 568 ? tier2 : item;
    };
    if (item == Hp || item == HpTier2) return raised(HpTier2, HpTier3);
    if (item == Attack || item == AttackTier2) return raised(AttackTier2, AttackTier3);
    return item;
}

/// Keeps any one tier from running away with all the levels.
int ItemDrop::spreadOverTiers(int item) const {
    if (DropOdds::isBasic(item)) {
        const bool movesUp = site_.height >= 199 && levelOf(item) >= 1000 && chance(0.3f);
        // The upper tier is refused when its own level is already very high, and the basic item
        // then stays.
        return movesUp ? ATKHPItemHosei(item == Hp ? HpTier2 : AttackTier2, item) : item;
    }
    // The steps run from the top down, so one drop can fall from tier 3 through tier 2 to the
    // basic item in a single call.
    if (item == HpTier3) item = ATKHPItemHosei(HpTier3, HpTier2);
    if (item == HpTier2) item = ATKHPItemHosei(HpTier2, Hp);
    if (item == AttackTier3) item = ATKHPItemHosei(AttackTier3, AttackTier2);
    if (item == AttackTier2) item = ATKHPItemHosei(AttackTier2, Attack);
    return item;
}
