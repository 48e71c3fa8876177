#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The items: what a level is worth and how early it drops. A row with a negative id is skipped.
struct DataItem {
    struct Param {
        int id = 0;
        float droprank = 0;         ///< Lower ranks drop earlier.
        float droprank2 = 0;        ///< How fast the rank grows with the level.
        float plusPara = 0;         ///< Effect per level.
        float plusPara2 = 0;        ///< Quadratic term, for items without a limit line.
        float plusLimitPara = 0;    ///< Effect per level above the limit line.
        float plusLimitLine = 0;    ///< 0 for none.
        int max = 0;                ///< Highest level that counts; 0 for none.
        std::string parameMaeStr;   ///< Key of the text in front of the value.
        std::string prameAfterStr;  ///< Shown after the value as it stands.
        int sort = 0;
    };

    /// Throws `platform::StartupError` for a table that breaks a rule.
    [[nodiscard]] static DataItem load(const std::filesystem::path& file, int soldierKinds);

    std::vector<Param> param;
};
