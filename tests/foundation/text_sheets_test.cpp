// Checks the game's own texts.

#include <utf8.h>

#include <gmock/gmock.h>
#include <set>
#include <string_view>

#include "foundation/text/l.h"
#include "foundation/text/table_localize_rtx.h"

namespace {

std::set<int> placeholdersOf(const std::string& text) {
    std::set<int> found;
    for (int index = 0; index <= 9; ++index) {
        if (text.find(fmt::format("[{}]", index)) != std::string::npos) found.insert(index);
    }
    return found;
}

TEST(TextSheets, EveryRowHasEightCellsWithTheSamePlaceholders) {
    const auto texts = Table_localizeRtx::load();
    ASSERT_FALSE(texts.sheets.at(L::kPlainSheet).list().empty());
    for (const auto& sheet : texts.sheets) {
        for (const auto& row : sheet.list()) {
            for (int language = 0; language < L::kLanguageCount; ++language) {
                const auto where = fmt::format("{} \"{}\" in {}", sheet.name(), row.key, L::countryStrArray[language]);
                EXPECT_NE(row.in(language), "") << where;
                EXPECT_EQ(placeholdersOf(row.in(language)), placeholdersOf(row.jp)) << where;
            }
        }
    }
}

TEST(TextSheets, AKeyStandsOncePerSheet) {
    const auto texts = Table_localizeRtx::load();
    for (const auto& sheet : texts.sheets) {
        for (const auto& row : sheet.list()) {
            EXPECT_TRUE(sheet.find(row.key) == &row) << sheet.name() << " repeats \"" << row.key << '"';
        }
    }
}

constexpr int kEnglish = 1;

bool isKana(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F);
}
bool isKanji(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF);
}

/// Kana anywhere but in Japanese, and kanji anywhere but in Japanese and Chinese: so also a cell left as its key.
bool holdsJapanese(std::string_view text, int language) {
    const bool chinese = language == 2 || language == 3;
    for (auto at = text.begin(); at != text.end();) {
        const char32_t c = utf8::next(at, text.end());
        if (isKana(c) || (!chinese && isKanji(c))) return true;
    }
    return false;
}

bool holdsJapanese(std::string_view text) {
    return holdsJapanese(text, kEnglish);
}

// Cells that say the same as the English because the word is the same in those languages, by their server codes.
struct SameAsEnglish {
    std::string_view key;
    std::string_view languages;
};

constexpr auto kSameAsEnglish = std::to_array<SameAsEnglish>({
    {"日時", "fr"},
    {"記録", "fr"},
    {"エラー", "sp"},
    {"秒", "sp fr"},
    {"分", "sp fr"},
    {"出現確率", "fr"},
    {"増加率", "id fr"},
    {"自動", "sp fr"},
    {"いいえ", "sp"},
    {"出現速度n", "id"},
    {"オプション", "fr"},
    {"通常", "id"},
    {"合計", "id"},
    {"■", "ko sp id fr"},                     // a bullet
    {"Quenvale", "zh-CN zh-TW ko sp id fr"},  // the game's name
    {"soldier3", "fr"},
    {"soldier8", "sp id fr"},
    {"soldier12", "id"},
    {"soldier15", "id fr"},
    {"突撃", "fr"},
    {"ボーナス！", "id"},
});

bool mayBeSameAsEnglish(std::string_view key, int language) {
    const auto entry = std::ranges::find(kSameAsEnglish, key, &SameAsEnglish::key);
    if (entry == kSameAsEnglish.end()) return false;
    const std::string_view name = L::countryStrArray[language];
    for (std::string_view rest = entry->languages; !rest.empty();) {
        const auto space = rest.find(' ');
        if (rest.substr(0, space) == name) return true;
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    return false;
}

TEST(TextSheets, EveryLanguageIsWrittenInItsOwnWords) {
    const auto texts = Table_localizeRtx::load();
    for (const auto& sheet : texts.sheets) {
        for (const auto& row : sheet.list()) {
            for (int language = kEnglish; language < L::kLanguageCount; ++language) {
                const std::string& cell = row.in(language);
                const auto where = fmt::format("{} \"{}\" in {}", sheet.name(), row.key, L::countryStrArray[language]);
                EXPECT_FALSE(holdsJapanese(cell, language)) << where << " holds Japanese: " << cell;
                if (language != kEnglish && cell == row.en && !mayBeSameAsEnglish(row.key, language)) {
                    ADD_FAILURE() << where << " is the English: " << cell;
                }
            }
        }
    }
}

TEST(TextSheets, TheScriptCheckKnowsJapaneseFromChinese) {
    EXPECT_TRUE(holdsJapanese("Floor [0]階"));
    EXPECT_TRUE(holdsJapanese("获得了[0]を", 2));
    EXPECT_FALSE(holdsJapanese("获得了[0]！", 2));
    EXPECT_TRUE(holdsJapanese("勇者 소환", 4));
    EXPECT_FALSE(holdsJapanese("Étage [0] – ¡Sí!"));
}

}  // namespace
