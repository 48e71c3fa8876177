#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The skills of the soldier kinds. The first row is a dummy with id -1, so row k + 1 describes kind k.
struct Table_My2 {
    struct Param {
        int ID = 0;
        int Type = 0;
        std::string Skill1, Skill2, Skill3, Skill4, Skill5, Skill6, Skill7;

        [[nodiscard]] std::array<std::string_view, 7> skills() const {
            return {Skill1, Skill2, Skill3, Skill4, Skill5, Skill6, Skill7};
        }
    };

    /// What a skill cell may hold; a skill's number is its position plus one.
    static constexpr std::array<std::string_view, 11> kSkillNames{
        "ATK",  "HP",    "クリティカル", "突撃",   "ノックバック", "ノックバック2",
        "回復", "回復2", "コイン",       "範囲HP", "範囲ATK"};

    /// Throws `platform::StartupError` for a table that breaks a rule.
    [[nodiscard]] static Table_My2 load(const std::filesystem::path& file, int soldierKinds);

    std::vector<Param> param;
};
