#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/numbers/big_double_vkr.h"
#include "save/records/save_record.h"

/// The record of the current run: quest, coins, levels and the units on the field.
class DataVIro7 final : public SaveRecord {
public:
    static constexpr int fileNum = 7;
    static constexpr std::size_t kQuestSlots = 12;
    static constexpr std::size_t kHeroLevelSlots = 13;
    /// Above any level that coins buy, and low enough that all the levels add up within an int.
    static constexpr int kHighestLevel = 10'000'000;

    /// Loaded on first use, forgotten when the save folder closes.
    static DataVIro7& inst();

    std::vector<double> keO12;      ///< The quest state.
    std::vector<int> gaibu;         ///< The run boosts; written by `SAVE_Gaibu` only.
    BigDoubleVKR coinExp;           ///< Coins held.
    BigDoubleVKR coinRuikeiExp;     ///< Coins earned in this run.
    BigDoubleVKR coinRuikeiSumExp;  ///< Coins earned in all earlier runs.
    BigDoubleVKR idleCoinExp;       ///< Idle coins offered and not yet collected.
    std::vector<int> heroSkillLV;   ///< The hero's level, then the upgrades'. Empty until the first migration.
    std::vector<int> lvMy;          ///< Levels by soldier kind. Empty until the first migration.
    std::optional<std::vector<double>> m5ob;  ///< The unit snapshot, if one was ever taken.
    std::string solSkillLVStr;                ///< The soldier skill levels; only ever read.

    DataVIro7();

    /// A longer wait that is already pending stands.
    void DelaySAVE(float time);
    bool SAVE_Gaibu();

    void bringIntoRange() override;

    /// Also looks at the coins every few seconds: they change too often to ask for a write each time.
    void UPD(float seconds) override;

private:
    void readFields(const RecordFile& file) override;
    platform::Tags takeTags() override;
    bool holdsProgress(const platform::Tags& tags) const override;

    float monitoringTimer = 0;
    double moniCoin = 0;
};
