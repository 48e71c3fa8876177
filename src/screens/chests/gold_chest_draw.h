#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

class KakeraParameMane;
struct ItemData_DO;

/// The three different items from which the player picks one.
struct GoldChestOffer {
    static constexpr int kSlotCount = 3;
    static constexpr int kNoItem = -1;

    struct Slot {
        int itemID = kNoItem;
        int levels = 0;

        [[nodiscard]] bool isFree() const { return itemID == kNoItem; }
        bool operator==(const Slot&) const = default;
    };

    std::array<Slot, kSlotCount> slots;

    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] bool isFull() const;
    [[nodiscard]] bool holds(int itemID) const;
    /// Into the first free slot. False when there is none, or the item is on offer already.
    bool add(int itemID);

    /// Item and levels, slot by slot.
    [[nodiscard]] std::vector<int> toSave() const;
};

/// Draws the offer of a gold chest from the drops of the floors just above the chest's own.
class GoldChestDraw {
public:
    explicit GoldChestDraw(KakeraParameMane& items) : items_(items) {}

    /// One level of each item.
    [[nodiscard]] GoldChestOffer level1(int floor) const;
    /// Several levels of each. The `saved` offer stands unless one of its items has since neared its maximum.
    [[nodiscard]] GoldChestOffer level2(int floor, std::span<const int> saved) const;

private:
    [[nodiscard]] GoldChestOffer restore(std::span<const int> saved) const;
    void fillFromRanking(GoldChestOffer& offer) const;

    // One candidate each, or none when the chest refuses what was drawn.
    [[nodiscard]] std::optional<int> GetItemParameAndCheckOKItem_BoxLV1(int floor, bool allowStatusUp) const;
    [[nodiscard]] std::optional<int> GetItemParameAndCheckOKItem_BoxLV2(int floor, int attempt, bool hasStatusUp) const;

    [[nodiscard]] bool IsOKItem_BoxLV1(bool allowStatusUp, int itemID, int level) const;
    [[nodiscard]] bool IsOKItem_BoxLV2(int itemID) const;
    /// Whether the item simply raises HP or attack.
    [[nodiscard]] bool SutetaUPItem(int itemID) const;
    /// Whether the item is within `levels` of its maximum.
    [[nodiscard]] bool Tool_ItemMaxCheck(int itemID, int levels) const;
    /// Draws the levels that a level-2 chest gives.
    [[nodiscard]] int GetItemTimes(int itemID) const;
    [[nodiscard]] const ItemData_DO& row(int itemID) const;

    KakeraParameMane& items_;
};
