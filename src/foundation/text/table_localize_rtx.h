#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Every text of the game in its eight languages, in sheets that are addressed by position.
struct Table_localizeRtx {
    /// One text. Its key is the Japanese wording, or the start of it, or a short id.
    struct Param {
        std::string key;
        std::string jp, en, ko, zh, zhtw, es, id, fr;

        /// The cell of a language number; English for a number that is no language.
        [[nodiscard]] const std::string& in(int language) const;
    };

    /// The texts for one kind of label, indexed by key.
    class Sheet {
    public:
        Sheet(std::string name, std::vector<Param> list);

        [[nodiscard]] const std::string& name() const { return name_; }
        [[nodiscard]] const std::vector<Param>& list() const { return list_; }

        /// The first row with that key, or null.
        [[nodiscard]] const Param* find(std::string_view key) const;

    private:
        struct KeyHash : std::hash<std::string_view> {
            using is_transparent = void;
        };

        std::string name_;
        std::vector<Param> list_;
        std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> rowOfKey_;
    };

    std::vector<Sheet> sheets;

    /// Reads the sheets plain, rich, soldiers and items, each a folder of tables. Throws `platform::StartupError`.
    [[nodiscard]] static Table_localizeRtx load(const std::filesystem::path& folder);
    /// The game's own texts.
    [[nodiscard]] static Table_localizeRtx load();
};
