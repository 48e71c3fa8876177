#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The soldier kinds; a row's position is the kind's id.
struct DataMy {
    struct Param {
        int ID = 0;
        std::string Name;  ///< Key in the soldier text sheet.
        int Gra = 0;
        float AddTime = 0;  ///< Seconds between two spawns.
        double Hp = 0;
        double Atk = 0;
        float Speed = 0;
        double CoinP1 = 0;  ///< Coins per point of strength.
        double CoinP2 = 0;  ///< Coins added to every level: the entry price.
    };

    /// Throws `platform::StartupError` for a table that breaks a rule.
    [[nodiscard]] static DataMy load(const std::filesystem::path& file);

    std::vector<Param> param;
};
