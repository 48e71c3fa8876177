#pragma once

#include <optional>

#include "progression/items/drop_gates.h"
#include "progression/items/kakera_parame_mane.h"

/// Decides which item a drop yields. A candidate is picked by rank, higher floors reaching rarer items; it has to pass
/// its gate; and what is held back becomes an HP or attack item of the floor's tier.
class ItemDrop {
public:
    [[nodiscard]] static int draw(const KakeraParameMane& items, int floor);

    /// One of the lowest-ranked share `fnum` of the items below their maximum; the attack item when there is none.
    [[nodiscard]] static int GetRandomItemFromRankID(const ItemRanking& ranking, float fnum);
    /// A pick that is not `zyogaiID`: the next in rank when nothing else is within reach.
    [[nodiscard]] static int GetRandomItemFromRankID_Zyogai(int zyogaiID, const ItemRanking& ranking, int floor);
    /// From level 15,000 on, turns `itemID` into `t2` ever more often.
    [[nodiscard]] static int ATKHPItemHosei(int itemID, int t2);

private:
    ItemDrop(const KakeraParameMane& items, int floor) : items_(items), site_{.floor = floor} {}

    [[nodiscard]] std::optional<int> setPiece() const;
    [[nodiscard]] int rankedDrop();

    [[nodiscard]] int pick(float share) const;
    /// Another pick in place of `item`; the attack item should it come up again.
    [[nodiscard]] int pickOtherThan(int item, float share) const;

    // The rules that may draw a new candidate, in the order in which they apply.
    [[nodiscard]] int steer(int item) const;
    [[nodiscard]] int heroesPerTap() const;
    [[nodiscard]] int startingCoins() const;
    [[nodiscard]] int startingLevels() const;
    [[nodiscard]] int startingLevels2() const;

    // What happens to the item that has come through its gate.
    [[nodiscard]] int settle(int item) const;
    [[nodiscard]] bool heroesPerTapInReach() const;
    [[nodiscard]] int belowMaximum(int item) const;
    [[nodiscard]] int raisedInTier(int item) const;
    [[nodiscard]] int spreadOverTiers(int item) const;

    const KakeraParameMane& items_;
    DropSite site_;
    ItemRanking ranking_;
    float reach_ = 0;  ///< The share of the ranking that a full pick covers.
};
