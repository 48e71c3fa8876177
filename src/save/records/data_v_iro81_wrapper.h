#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "save/records/slots.h"
#include "save/verasion_mana.h"

/// Reads and writes the packed slots of record 81, by index (see slots.h) or by name.
///
/// Only the forms that end in "Save" ask for a write; the rest change memory and ride along with the next one. The
/// slots exist once `dataLoad_dataRefactoring` has run: until then they read as not set, and writing one throws.
class DataVIro81Wrapper {
public:
    /// The slots of `sin50`.
    struct Sin {
        static constexpr int LoginBonusRenzoku = 0;  ///< Login-bonus days in a row.
        static constexpr int GetLastNetTime = 1;
        static constexpr int GetLastLocalTime = 2;
        static constexpr int AppLastNetTime = 3;
        static constexpr std::array PlayerSkill_RunningTime{4, 7, 10, 13};
        static constexpr std::array PlayerSkill_NetUnixTimeStamp{5, 8, 11, 14};
        static constexpr std::array PlayerSkill_Mode{6, 9, 12, 15};
        static constexpr std::array RankingVal{16, 17, 18, 19, 20, 21, 22};
        /// Unix seconds, which outgrow the int slot `Bfo25Slot::kVideoStartTime` of older saves in 2038.
        static constexpr int VideoStartTime = 23;
    };

    static inline bool dataLoad_dataRefactoringOK = false;
    static inline VerasionMana verasionMana;

    /// The start-up step, once: makes the arrays, moves the plain keys of older saves in, and counts the launch.
    static void dataLoad_dataRefactoring();

    // By index.

    [[nodiscard]] static double getGEI(int setnum);
    static void setGEI_NotSave(int set, double num);
    /// Written within a moment.
    static void setGEI_Save(int set, double num);
    /// Adds 1.
    static void setGEI_Add_NotSave(int set);

    [[nodiscard]] static double getPto15(int setnum);
    static void setPto15notSave(int set, double num);
    /// Written at once; false when that failed.
    static bool setPto15Save(int set, double num);

    [[nodiscard]] static double GetSin50(int setnum);
    static void SetSin50_NotSave(int set, double num);
    /// Written at once; false when that failed.
    static bool SetSin50_Save(int set, double num);

    // The player.

    /// Seconds in this run.
    [[nodiscard]] static double playTime() { return getPto15(Pto15Slot::kPlayTime); }
    static void setPlayTime(double seconds) { setPto15notSave(Pto15Slot::kPlayTime, seconds); }
    /// Seconds in all earlier runs.
    [[nodiscard]] static double playTimeSum() { return getPto15(Pto15Slot::kPlayTimeSum); }
    static void setPlayTimeSum(double seconds) { setPto15notSave(Pto15Slot::kPlayTimeSum, seconds); }
    [[nodiscard]] static double playTimePlusSum() { return playTime() + playTimeSum(); }
    /// Launches.
    [[nodiscard]] static int kidouTimes() { return toInt(getPto15(Pto15Slot::kLaunches)); }
    static void setKidouTimes(int times) { setPto15notSave(Pto15Slot::kLaunches, times); }
    [[nodiscard]] static int resetTimes() { return toInt(getPto15(Pto15Slot::kResets)); }
    static void setResetTimes(int times) { setPto15notSave(Pto15Slot::kResets, times); }
    /// The game's version at the last reset.
    [[nodiscard]] static int gameResetVarInt() { return toInt(getPto15(Pto15Slot::kResetVersion)); }
    static void setGameResetVarInt(int version) { setPto15notSave(Pto15Slot::kResetVersion, version); }

    // Crystals.

    [[nodiscard]] static int crystalBfo25() { return getBfo25(Bfo25Slot::kCrystals); }
    static void setCrystalBfo25(int crystals) { setBfo25(Bfo25Slot::kCrystals, crystals); }
    [[nodiscard]] static int useCrystal() { return toInt(getGEI(GeiSlot::kCrystalsSpent)); }
    static void setUseCrystal(int crystals) { setGEI_NotSave(GeiSlot::kCrystalsSpent, crystals); }
    [[nodiscard]] static int notBuyGetCrystal() { return toInt(getGEI(GeiSlot::kCrystalChanges)); }
    static void setNotBuyGetCrystal(int crystals) { setGEI_NotSave(GeiSlot::kCrystalChanges, crystals); }

    // Floors.

    /// The top floor of this run.
    [[nodiscard]] static int bestFloor() { return getBfo25(Bfo25Slot::kBestFloor); }
    static void setBestFloor(int floor) { setBfo25(Bfo25Slot::kBestFloor, floor); }
    /// The top floor of all earlier runs.
    [[nodiscard]] static int bestFloorSum() { return toInt(getGEI(GeiSlot::kBestFloorEver)); }
    static void setBestFloorSum(int floor) { setGEI_NotSave(GeiSlot::kBestFloorEver, floor); }
    [[nodiscard]] static int bestFloorOrBestFloorSum() { return std::max(bestFloor(), bestFloorSum()); }
    /// Floors below the top one that the automatic seal leaves open.
    [[nodiscard]] static int autoHuinNum() { return getBfo25(Bfo25Slot::kAutoSeal); }
    static void setAutoHuinNum(int floors) { setBfo25(Bfo25Slot::kAutoSeal, floors); }

    // Items and chests.

    [[nodiscard]] static int getItemBestFloor() { return getBfo25(Bfo25Slot::kBestItemFloor); }
    static void setGetItemBestFloor(int floor) { setBfo25(Bfo25Slot::kBestItemFloor, floor); }
    /// Items that wait to be collected.
    [[nodiscard]] static int notGetItemTimes() { return getBfo25(Bfo25Slot::kWaitingItems); }
    static void setNotGetItemTimes(int items) { setBfo25(Bfo25Slot::kWaitingItems, items); }
    [[nodiscard]] static int itemLvSum() { return getBfo25(Bfo25Slot::kItemLevelSum); }
    static void setItemLvSum(int levels) { setBfo25(Bfo25Slot::kItemLevelSum, levels); }
    [[nodiscard]] static int getGoldItemBestSumFloor() { return getBfo25(Bfo25Slot::kBestGoldChestFloor); }
    static void setGetGoldItemBestSumFloor(int floor) { setBfo25(Bfo25Slot::kBestGoldChestFloor, floor); }
    [[nodiscard]] static int notUserGetGoldItemBestFloor() { return getBfo25(Bfo25Slot::kBestWaitingGoldChestFloor); }
    static void setNotUserGetGoldItemBestFloor(int floor) { setBfo25(Bfo25Slot::kBestWaitingGoldChestFloor, floor); }

    // The rest of the run.

    [[nodiscard]] static int heroMakeSum() { return getBfo25(Bfo25Slot::kHeroesMade); }
    static void setHeroMakeSum(int heroes) { setBfo25(Bfo25Slot::kHeroesMade, heroes); }
    /// Marks a video whose reward is still owed: the device's clock when it began, or 0.
    [[nodiscard]] static std::int64_t dougaGetMati();
    static void setDougaGetMati(std::int64_t marker);

private:
    [[nodiscard]] static int getBfo25(int slot);
    static void setBfo25(int slot, int value);
    /// Truncates, staying within the range of an int whatever a save holds.
    [[nodiscard]] static int toInt(double value);
};
