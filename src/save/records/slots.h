#pragma once

// The slots of the packed arrays in record 81. The numbers are part of the save format.

/// What a slot holds until something is written to it.
inline constexpr int kSlotNotSet = -1;

/// `DataVIro81::pto15`: the player.
struct Pto15Slot {
    static constexpr int kMarker = 0;  ///< Not set in every array that the migration has made.
    static constexpr int kPlayerId = 1;
    static constexpr int kMid = 2;  ///< The player number issued by the server.
    static constexpr int kPlayTime = 4;
    static constexpr int kPlayTimeSum = 5;
    static constexpr int kLaunches = 6;
    static constexpr int kResets = 7;
    static constexpr int kLastFullSaveTime = 9;  ///< Unix seconds; the time away is measured from here.
    static constexpr int kResetVersion = 10;
    static constexpr int kFireSwords = 11;
    static constexpr int kCameraHeight = 13;
    static constexpr int kLastLoginBonusDay = 14;
    static constexpr int kLoginBonuses = 15;
    static constexpr int kCount = 20;
};

/// `DataVIro81::gei`: statistics.
struct GeiSlot {
    static constexpr int kMarker = 0;
    static constexpr int kSaveCheckId = 1;
    static constexpr int kCrystalsSpent = 4;
    static constexpr int kCrystalChanges = 5;
    static constexpr int kBestFloorEver = 6;
    static constexpr int kVideosOpened = 7;
    static constexpr int kVideosClosed = 8;
    static constexpr int kOldSkillFlags = 9;
    static constexpr int kOldSkillTimes[] = {10, 11, 12, 13};
    static constexpr int kItemsDropped = 14;
    static constexpr int kBestItemFloorEver = 15;
    static constexpr int kKills = 16;
    static constexpr int kEarlierKills = 17;
    static constexpr int kEnemiesMade = 18;
    static constexpr int kEarlierEnemiesMade = 19;
    static constexpr int kLaunchBonusTime = 21;  ///< When `DataVIro81::kidouBonusCoin` was got.
    static constexpr int kItemIdFaults = 22;
    static constexpr int kGoldChestsDropped = 23;
    static constexpr int kCount = 32;
};

/// `DataVIro81::bfo25`: the current run.
struct Bfo25Slot {
    static constexpr int kBestFloor = 0;
    static constexpr int kBestItemFloor = 1;
    static constexpr int kWaitingItems = 2;
    static constexpr int kItemLevelSum = 3;
    static constexpr int kCrystals = 4;
    static constexpr int kHeroesMade = 5;
    static constexpr int kAutoSeal = 6;
    static constexpr int kVideoStartTime = 7;
    static constexpr int kBestGoldChestFloor = 8;
    static constexpr int kBestWaitingGoldChestFloor = 9;
    static constexpr int kMarker = 20;
    static constexpr int kSaveCheckId = 21;
    static constexpr int kCount = 25;
};
