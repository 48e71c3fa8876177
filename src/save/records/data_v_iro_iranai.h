#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The record of what would be no great loss. It has no backup, and writes at most once a second.
class DataVIroIranai {
public:
    static constexpr std::string_view AddFileName = "irana/";
    static constexpr int FileNum = 284;
    /// Above the most levels that one item of a gold chest gives.
    static constexpr int kMostGoldChestLevels = 100;

    /// The record has been used, so there is something for the save driver to step.
    static inline bool LoadOn = false;

    /// Loaded on first use, forgotten when the save folder closes.
    static DataVIroIranai& Inst();

    const std::string FileName;

    std::vector<int> ZukanItemIDList;                   ///< The item ids as the collection list took them.
    std::map<int, std::string> ZukanResetTimes_ItemLV;  ///< The item levels as text, by reset count.
    int LVUPButtonType = 0;                             ///< 1 for direct level-up buttons.
    double ServerPlaDataPlaUPDUnixTime = 0;             ///< When the player's data was last uploaded.
    std::vector<int> tempBoxGoldLV2Hozon;  ///< The gold-chest offer being held: id, levels, id...; or empty.
    std::vector<int> FloorTime;            ///< Run seconds at the milestone floors.

    DataVIroIranai();

    void load();
    /// Holds every field to what play can produce; `load` calls it.
    void bringIntoRange();

    /// Writes now after a quiet second, or else a second after the last request.
    void SAVE();
    /// Writes now. False when the disk refused: the old file stands, and the write is tried again.
    bool SAVEData();
    /// Writes now if a write is waiting. False when that failed.
    bool FastSaveIFDelayTime() { return !saveOnWhenTimer || SAVEData(); }

    /// Advances the countdown by a frame of `seconds`.
    void UPD(float seconds);

private:
    float saveOkTimer = -1;  ///< A write is allowed below 0.
    bool saveOnWhenTimer = false;
};
