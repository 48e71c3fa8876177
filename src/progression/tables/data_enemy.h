#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct DataFloor;

/// The enemy families: their pictures, and the blocks of five floors that they live on.
struct DataEnemy {
    /// The row of the floors that no row claims.
    static constexpr int kDefaultRow = 13;

    /// Floors are counted from 1 here, as the player sees them; -1 is none.
    struct Param {
        int ID = 0;  ///< The number in the pictures' names.
        int a = 0;   ///< Normal pictures.
        int b = 0;   ///< Boss pictures.
        std::string
            Mode;  ///< On a boss floor: "b" a boss picture for each slot, "rb" a random one, "big" a normal one.
        int Every1 = -1, Every2 = -1, Every3 = -1;  ///< The family returns every 100 floors from here.
        int Kotei1 = -1, Kotei2 = -1, Kotei3 = -1;  ///< The family appears here once.
    };

    /// Throws `platform::StartupError` for a table that breaks a rule.
    [[nodiscard]] static DataEnemy load(const std::filesystem::path& file, const DataFloor& floors);

    std::vector<Param> param;
};
