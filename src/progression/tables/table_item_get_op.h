#pragma once

#include <filesystem>
#include <vector>

struct DataItem;

/// How the gold chests treat each item. A row with a negative id is skipped.
struct Table_item_GetOP {
    /// Values of `BoxGold1` that restrict an item.
    static constexpr int kStatusItem = 2;
    static constexpr int kOfferedUpToLevel = 3;
    static constexpr int kNeverOffered = 4;

    struct Param {
        int ID = 0;
        int BoxGold1 = 0;
        int BoxGold1_GetLV = 0;  ///< The level of `kOfferedUpToLevel`; 0 for any.
        float BoxGold2_Min = 0;  ///< Fewest levels from a level-2 chest; negative keeps the item out of it.
        float BoxGold2_Max = 0;
    };

    /// Throws `platform::StartupError` for a table that breaks a rule.
    [[nodiscard]] static Table_item_GetOP load(const std::filesystem::path& file, const DataItem& items);

    std::vector<Param> param;
};
