#pragma once

#include <span>
#include <string>

/// The saved items: their levels, the order in which they were acquired, and the drops that wait to be collected.
class ItemFuncExtends {
public:
    static constexpr int kEmptySlot = -1;

    /// Once per process: brings an older save into the current layout and repairs the counters.
    static void init();
    /// Restores lost fire swords and brings the counters of record 81 into line with the items.
    static void check();

    /// 0 for an item that is not owned or does not exist.
    [[nodiscard]] static int getItemLV(int itemID);
    /// The item that was acquired in place `num`, or `kEmptySlot`.
    [[nodiscard]] static int getItemID(int num);
    /// The number of different items owned.
    [[nodiscard]] static int getItemIDTypeSum();
    [[nodiscard]] static int getItemLvSum();
    /// The owned items as "id:level,id:level".
    [[nodiscard]] static std::string getItemStr();

    static void itemLVUP(int itemID);
    /// Adds levels without giving the item a place in the acquisition order.
    static void addItemLV(int itemID, int addNum);

    [[nodiscard]] static int getNotGetItemTimes();
    /// Queues a drop from `floor`; false when the queue is full.
    static bool setFloor_NotGetItem(int floor);
    /// Takes the last drop from the queue and returns its floor, or -1 when none waits.
    static int getFloor_And_Set0_NotGetItem();

    /// The sum of `t` from index `p` on, empty slots left out.
    [[nodiscard]] static int sum(std::span<const int> t, int p);

private:
    static inline bool initialised_ = false;
};
