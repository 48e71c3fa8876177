#pragma once

#include <span>
#include <vector>

#include "save/records/save_record.h"

/// The record of items.
class DataVIro73 final : public SaveRecord {
public:
    static constexpr int fileNum = 73;
    static constexpr std::size_t kItemSlots = 200;
    static constexpr std::size_t kWaitingItemSlots = 150;
    /// Above any level that drops and purchases reach, and low enough that all the levels add up within an int.
    static constexpr int kHighestItemLevel = 1'000'000;

    /// Loaded on first use, forgotten when the save folder closes.
    static DataVIro73& inst();

    std::vector<int> itemID;           ///< Item ids in the order in which they were first got.
    std::vector<int> itemLV;           ///< Levels by item id; 0 is not owned.
    std::vector<int> notGetItemData;   ///< The floors of the items that wait to be collected.
    int activeData = 0;                ///< How far the item migration has come: 0, 1 or 2.
    std::vector<int> boxGoldLV2Stack;  ///< Waiting gold chests; written by `SAVEFAST_boxGoldLV2Stack` only.

    DataVIro73();

    void DelaySAVE();
    bool SAVEFAST_boxGoldLV2Stack();

    /// Whether any element is not 0.
    [[nodiscard]] static bool intDataON(std::span<const int> t);

    void bringIntoRange() override;

private:
    void readFields(const RecordFile& file) override;
    platform::Tags takeTags() override;
    bool holdsProgress(const platform::Tags& tags) const override;
};
