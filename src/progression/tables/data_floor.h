#pragma once

#include <filesystem>
#include <vector>

/// The lower floors, a row for each; the floor manager continues their curves to the top.
struct DataFloor {
    static constexpr int kTableFloors = 1300;
    static constexpr int kMaxEnemies = 5;

    struct Param {
        int ID = 0;
        double BaseHP = 0;
        double BaseATK = 0;
        double BaseCoin = 0;
        int EnemyTimes = 0;
        double BaseHpSc = 0;   ///< Makes this floor's enemies tougher without moving the curve.
        double BaseAtkSc = 0;  ///< The same for their attack.
    };

    /// Throws `platform::StartupError` for a table that breaks a rule.
    [[nodiscard]] static DataFloor load(const std::filesystem::path& file);

    std::vector<Param> param;
};
