#pragma once

#include <string>
#include <vector>

#include "foundation/numbers/big_double_vkr.h"
#include "save/records/save_data_array.h"
#include "save/records/save_record.h"
#include "save/records/slots.h"

/// The record of counters, statistics and identities. Its packed arrays are reached through `DataVIro81Wrapper`.
class DataVIro81 final : public SaveRecord {
public:
    static constexpr int fileNum = 81;
    /// The usual argument of `DelaySAVE`.
    static constexpr float kSaveDelay = 0.3f;

    /// Loaded on first use, forgotten when the save folder closes.
    static DataVIro81& inst();

    // These three have their full lengths from the start-up migration on.
    std::vector<double> gei;
    std::vector<int> bfo25;
    std::vector<double> pto15;

    SaveDataArray sin50{kSlotNotSet, 50};
    BigDoubleVKR kidouBonusCoin;  ///< Launch-bonus coins kept while the network was out of reach.
    std::string UUID;             ///< The id that logs in to the backend.
    std::string BackendID;        ///< The account id that the backend gave.
    std::string versionStr;       ///< The versions played, with commas between.
    int activeData = 0;           ///< How far the migration from plain keys has come: 0, 1 or 2.

    DataVIro81();

    /// Replaces a pending wait, longer or shorter.
    void DelaySAVE(float time) { armSave(time); }
    /// Leaves a pending wait alone.
    void DelaySAVE_IFNotTime(float time);
    bool FastSave_IFDelayTime() { return FastSaveIFDelayTime(); }

    void bringIntoRange() override;

    /// Also looks at kills and summons every few seconds: they change too often to ask for a write each time.
    void UPD(float seconds) override;

private:
    void readFields(const RecordFile& file) override;
    platform::Tags takeTags() override;
    bool holdsProgress(const platform::Tags& tags) const override;

    [[nodiscard]] double monitorValue() const;

    float monitoringTimer = 0;
    double moniMakeHero_EneDead_SkillON = 0;
};
