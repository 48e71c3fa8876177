#pragma once

/// Where a drop falls, and how lucky it is.
struct DropSite {
    [[nodiscard]] bool isFiftieth() const { return (floor + 1) % 50 == 0; }
    [[nodiscard]] bool isHundredth() const { return (floor + 1) % 100 == 0; }

    int floor = 0;
    int height = 0;      ///< The floor that the drop counts as: its own, or with luck a higher one.
    bool lucky = false;  ///< The rarest items need this, and a fiftieth or hundredth floor.
};

/// Holds strong items back until the player has climbed high enough for their next level.
struct DropGates {
    /// `itemID` if it may drop at `site`, otherwise the HP or attack item that takes its place.
    [[nodiscard]] static int admit(int itemID, const DropSite& site);
};
