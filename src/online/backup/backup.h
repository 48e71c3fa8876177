#pragma once

#include <string>
#include <vector>

#include "foundation/numbers/big_double_vkr.h"

/// What a backup carries: the progress that outlasts a dungeon. The fields are those of the save records.
struct Backup {
    std::vector<double> startTime;
    std::string versionStr;
    std::string UUID;
    std::string BackendID;
    std::vector<double> pto15;
    std::vector<int> bfo25;
    std::vector<double> gei;
    std::vector<double> sin50;
    BigDoubleVKR coinExp;
    BigDoubleVKR coinRuikeiExp;
    BigDoubleVKR coinRuikeiSumExp;
    std::vector<int> itemID;
    std::vector<int> itemLV;
    std::string backUpTime;  ///< The local time of writing, as it is shown.
    std::vector<double> nidA;

    /// Of the records as they stand.
    [[nodiscard]] static Backup ofThisDevice();
    /// Overwrites the records in memory, and arms their delayed writes.
    void applyToRecords() const;

    /// Whether the game can run on these values, with `itemKinds` items in its table.
    [[nodiscard]] bool isSound(int itemKinds) const;

    // What the player is shown before a restore. Only of a sound backup.
    [[nodiscard]] int itemCount() const;
    [[nodiscard]] int playSeconds() const;
    [[nodiscard]] int topFloor() const;
};
