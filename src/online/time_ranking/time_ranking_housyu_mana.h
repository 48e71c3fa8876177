#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// What each league pays for each percentile of the timed battle.
class TimeRankingHousyuMana {
public:
    static constexpr int kLeagues = 3;

    /// One row of the table. A count of 0 or less is none.
    struct RankingHousyu {
        int crystal = 0;
        int redBox = 0;
        int goldBoxLV2 = 0;
        /// Never paid.
        int goldBoxLV3 = -1;

        /// With the inline glyphs of a crystal, a red chest and a level-2 gold chest; "none" when it pays nothing.
        [[nodiscard]] std::string GetRichStr() const;
        /// For the log.
        [[nodiscard]] std::string ToString() const;
        [[nodiscard]] bool operator==(const RankingHousyu&) const = default;
    };

    /// The seven rows of `league`, from the best percentiles down.
    [[nodiscard]] std::span<const RankingHousyu> GetHousyuList(int league);
    /// None for a negative percentile. The league is clamped to those that exist.
    [[nodiscard]] std::optional<RankingHousyu> GetHousyu(int league, int percentile);

    /// The upper bound of each row, a line each: "1%" to "100%".
    [[nodiscard]] std::string GetZyuniListStr();
    /// The rich text of each row of `league`, a line each.
    [[nodiscard]] std::string GetHousyuListStr(int league);

private:
    void fill();

    /// Inclusive upper bounds in percent.
    std::vector<int> zyuniNumList;
    std::map<int, std::vector<RankingHousyu>> rankHousyuDict;
};
