#pragma once

#include <span>
#include <vector>

struct ItemData_DO;

/// Reads the items of a save from before record 73, when they lay under plain keys.
class ItemDataVarChange {
public:
    explicit ItemDataVarChange(std::span<const ItemData_DO> items) : items_(items) {}

    /// Loads the old keys, whichever of their three layouts they are in.
    void vkrAwake();
    /// Brings lost levels back from the spare copies, when the loss is plain and the copies are this player's.
    void hukugen();

    /// The number of items that were acquired and yet have no level.
    [[nodiscard]] int getHasonTimes() const;
    /// The acquisition order.
    [[nodiscard]] std::span<const int> getItemIDA() const { return getItemID_; }
    /// The levels by item id.
    [[nodiscard]] std::span<const int> getItemLVA() const;

    static void deleteOldKeys();
    /// The fire swords that the shop has ever sold to this player.
    [[nodiscard]] static int recordedFireSwords();

private:
    void capLevels(int allowance);
    /// False when the copy is not to be trusted or adds nothing.
    bool raiseFrom(std::span<const int> copy);

    std::span<const ItemData_DO> items_;
    std::vector<int> getItemID_;
    std::vector<int> itemIDLV_;
};
