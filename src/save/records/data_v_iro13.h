#pragma once

#include <vector>

#include "save/records/save_record.h"

/// The record of settings, start times, chest placement and the server-issued number.
class DataVIro13 final : public SaveRecord {
public:
    static constexpr int fileNum = 13;
    static constexpr std::size_t kFloors = 2505;
    static constexpr int kNoLanguageChosen = -2;
    /// The most chests that the drop table puts on one floor.
    static constexpr int kMostDropsOnAFloor = 4;

    // The slots of `startTime`.
    static constexpr std::size_t kFirstStart = 0;
    static constexpr std::size_t kEarliestStart = 1;
    static constexpr std::size_t kLatestStart = 2;

    /// Loaded on first use, forgotten when the save folder closes.
    static DataVIro13& inst();

    std::vector<int> volumeA;            ///< Five sound settings.
    float orlaAspectRatio = 0;           ///< The first ad network's banner.
    int setLange = kNoLanguageChosen;    ///< The language chosen on the title screen.
    std::vector<double> startTime;       ///< Unix seconds by the device clock. Empty until the start-up step.
    std::vector<int> enemyDropItemInfo;  ///< Chest placement by floor. Empty until the start-up step.
    std::vector<double> nidA;            ///< Four values around the server-issued number.
    bool save_nidA = false;              ///< The next `SAVE` includes `nidA`.

    DataVIro13();

    void DelaySAVE();
    bool FSave_nidA();
    void AllSaveON() { save_nidA = true; }
    bool backupSave() { return BackUpSAVE(); }

    /// The start-up step, once: takes over the plain keys of older saves, then `dataSyori`.
    void dataLoad_dataRefactoring();
    /// Stamps this start into `startTime` and gives the chest placement a slot for every floor.
    void dataSyori();

    void bringIntoRange() override;

private:
    void readFields(const RecordFile& file) override;
    platform::Tags takeTags() override;
    bool holdsProgress(const platform::Tags& tags) const override;

    bool dataLoad_dataRefactoringOK = false;
};
