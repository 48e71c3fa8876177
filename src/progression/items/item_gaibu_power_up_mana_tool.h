#pragma once

/// The items that a run boost can fall on, and the draws for the item and its extra levels.
class ItemGaibuPowerUPMana_Tool {
public:
    /// The highest roll, and whether high rolls are common (通常), rare (低), very rare (低低) or likely (高).
    enum class PlusPat { p1, p2通常, p2低, p2低低, p2高, p3通常, p3低, p3低低, p3高, p4通常, p4低, p4低低, p4高 };

    struct ItemUpData {
        /// A roll from 1 to 4.
        [[nodiscard]] static int Plus(PlusPat p);
        [[nodiscard]] int GetPlusLV() const;

        int itemID;
        PlusPat p;
        float kakuritu_s;  ///< Weight in the draw.
        float bairitu;     ///< Levels per point rolled.
    };

    /// -1 in the rare case that the draw falls on the very end of the range.
    [[nodiscard]] static int GetSelectItemID();
    /// 0 for an item that cannot be boosted.
    [[nodiscard]] static int GetRandPlusLV(int itemID);
    /// The most that `GetRandPlusLV` can answer.
    [[nodiscard]] static int highestPlusLV(int itemID);
};
