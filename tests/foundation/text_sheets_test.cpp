// Checks the game's own texts.

#include <utf8.h>

#include <gmock/gmock.h>
#include <ranges>
#include <regex>
#include <set>
#include <string_view>

#include "foundation/text/l.h"
#include "foundation/text/table_localize_rtx.h"

namespace {

// A set, so order and repeats do not matter: "[1] of [0], [1]" gives {0, 1}, and a translation may
// move its placeholders. Only the one-digit forms [0] to [9] are looked for.
std::set<int> placeholdersOf(const std::string& text) {
    std::set<int> found;
    for (int index = 0; index <= 9; ++index) {
        if (text.find(fmt::format("[{}]", index)) != std::string::npos) found.insert(index);
    }
    return found;
}

TEST(TextSheets, EveryRowHasEightCellsWithTheSamePlaceholders) {
    const auto texts = Table_localizeRtx::load();
    // Without rows the loops below would check nothing and still pass.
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
            // Compares addresses, not contents: of two rows with the same key, find can return
            // only one, so the other fails here.
            EXPECT_TRUE(sheet.find(row.key) == &row) << sheet.name() << " repeats \"" << row.key << '"';
        }
    }
}

// Index of English among the languages. Japanese is 0, so a loop that starts here covers just the
// translations.
constexpr int kEnglish = 1;

bool isKana(char32_t c) {
    // Hiragana and katakana, then the half-width katakana. The full-width "！" (U+FF01) lies
    // outside both ranges, so Chinese cells may use it.
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F);
}
bool isKanji(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF);
}

/// Kana anywhere but in Japanese, and kanji anywhere but in Japanese and Chinese: so also a cell left as its key.
bool holdsJapanese(std::string_view text, int language) {
    // Simplified and traditional Chinese. They share their characters with kanji, so only kana can
    // give away Japanese there.
    const bool chinese = language == 2 || language == 3;
    for (auto at = text.begin(); at != text.end();) {
        // Steps over one whole code point and moves at along, which is why the loop has no
        // increment. Malformed UTF-8 throws, and so fails the test.
        const char32_t c = utf8::next(at, text.end());
        if (isKana(c) || (!chinese && isKanji(c))) return true;
    }
    return false;
}

bool holdsJapanese(std::string_view text) {
    // English allows neither kana nor kanji, so this form applies the strict rule.
    return holdsJapanese(text, kEnglish);
}

// Cells that say the same as the English because the word is the same in those languages, by their server codes.
struct SameAsEnglish {
    std::string_view key;
    // Codes as in L::countryStrArray, with exactly one space between them.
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
    // Only the first entry for a key is found, so all the languages of a key must stand in one
    // entry.
    const auto entry = std::ranges::find(kSameAsEnglish, key, &SameAsEnglish::key);
    if (entry == kSameAsEnglish.end()) return false;
    const std::string_view name = L::countryStrArray[language];
    for (std::string_view rest = entry->languages; !rest.empty();) {
        const auto space = rest.find(' ');
        // Compares whole codes. For "sp fr" and French, "sp" fails, rest becomes "fr", and find
        // gives npos, with which substr takes all that is left.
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
                // Only a cell equal to the English to the last byte counts as untranslated.
                if (language != kEnglish && cell == row.en && !mayBeSameAsEnglish(row.key, language)) {
                    ADD_FAILURE() << where << " is the English: " << cell;
                }
            }
        }
    }
}

/// One of the game's main nouns: the Japanese words for it, then for each language from English on the name that every
/// text gives it (alternatives after '|', matched at the start of a word, ignoring case) and the second names that
/// texts once gave it.
struct Noun {
    // Also the key by which kUnnamed refers to the noun, so both spellings must agree.
    std::string_view english;
    std::wstring_view japanese;  // a regular expression
    // Index 0 is English, then simplified Chinese, traditional Chinese, Korean, Spanish,
    // Indonesian and French. Each place must be filled, since names() finds nothing for an empty
    // list and the test would fail.
    std::array<std::string_view, 7> names;
    // Same order as names; an empty string bans nothing.
    std::array<std::string_view, 7> notNames;
};

// The pattern for "floor" skips 階 after 上, so that 最上階 counts as "top floor" alone, and skips 階段,
// stairs. Names may be stems: "chronométr" covers each ending, because only the start of a word is
// compared.
constexpr auto kGlossary = std::to_array<Noun>({
    {"dungeon",
     L"ダンジョン|別世界",
     {"dungeon", "地下城", "地下城", "던전", "mazmorra", "dungeon", "donjon"},
     {"another world", "异世界", "異世界", "다른 세계", "otro mundo", "dunia lain", "autre monde"}},
    {"battle",
     L"バトル",
     {"battle", "战斗", "戰鬥", "배틀", "batalla", "pertarungan", "course"},
     {"", "", "", "시간제한", "", "berbatas waktu", "chronométr"}},
    {"floor", L"(^|[^上])階(?!段)", {"floor", "层", "層", "층", "piso", "lantai", "étage"}},
    {"top floor",
     L"最上階",
     {"top", "最高层", "最高層", "최상층", "cima", "puncak", "sommet"},
     {"", "", "最高樓層", "최고층", "último piso|piso más alto", "lantai teratas|lantai tertinggi",
      "dernier étage|étage max|plus haut étage"}},
    {"crystal", L"クリスタル", {"crystal", "水晶", "水晶", "크리스탈", "cristal", "kristal", "cristal|cristaux"}},
    {"chest", L"宝箱", {"chest", "宝箱", "寶箱", "보물 상자", "cofre", "peti", "coffre"}},
    {"soldier", L"兵士", {"soldier", "士兵", "士兵", "병사", "soldado", "prajurit", "soldat"}},
    {"hero", L"勇者", {"hero", "勇者", "勇者", "용사", "héroe", "pahlawan", "héros"}},
    {"level",
     L"レベル|LV",
     {"level|lv", "级", "級", "레벨|lv", "nivel|lv", "level|lv", "niveau|lv"},
     {"", "", "", "레벨 업", "", "", ""}},
});

// Texts that leave a noun unsaid in some language, as a sentence may: "climb as high as you can" needs no floor.
struct Unnamed {
    std::string_view key;
    // No space after a comma: the parts are compared whole, and "top floor" has a space of its
    // own.
    std::string_view nouns;  // separated by commas
};

constexpr auto kUnnamed = std::to_array<Unnamed>({
    {"時間制限バトルに参加しますか", "floor"},
    {"新ダンジョンから10分後、", "floor"},
    {"新ダンジョンから10分後、n", "floor"},
    {"時間制限内で最上階を競う", "top floor"},
    {"階", "floor"},                    // the floor's one-letter abbreviation
    {"TopFloorMessage1", "top floor"},  // the top of the tower
    {"最上階レベルに", "top floor,level"},
    {"最上階が[0]以上", "top floor"},  // a condition: "floor 170"
    {"TopFloorMessage5", "soldier"},
    {"兵士スキル", "soldier"},  // a heading in the soldier's own window
    {"con40setu", "hero"},      // a demon comes in the hero's place
    {"レベルアップ", "level"},  // the button: "upgrade"
    {"勇者をレベルアップしよう！", "level"},
});

// Excuses the noun in every language at once. It lifts only the demand for the name; the second
// names stay banned in these rows too.
bool mayLeaveUnnamed(std::string_view key, std::string_view noun) {
    const auto entry = std::ranges::find(kUnnamed, key, &Unnamed::key);
    if (entry == kUnnamed.end()) return false;
    for (const auto word : std::views::split(entry->nouns, ',')) {
        if (std::string_view(word.begin(), word.end()) == noun) return true;
    }
    return false;
}

/// Lower case for the letters of the Latin scripts that the texts use.
std::u32string folded(std::string_view text) {
    std::u32string out;
    for (auto at = text.begin(); at != text.end();) {
        char32_t c = utf8::next(at, text.end());
        // In both ranges the small letter stands 0x20 above the capital: É is 0xC9 and é is 0xE9.
        // 0xD7 is the multiplication sign, which would turn into the division sign.
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 0x20;
        out += c;
    }
    return out;
}

// Expects folded text, so the ASCII capitals are not listed. The second range takes in the
// accented Latin letters.
bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0x24F);
}

/// Whether any of the '|'-separated words starts a word of text (in Chinese and Korean: stands anywhere in it).
bool names(std::string_view text, std::string_view words, int language) {
    // From 5 on come Spanish, Indonesian and French. Chinese and Korean words may follow one
    // another without a space, so a word start cannot be told there.
    const bool latin = language == kEnglish || language >= 5;
    const std::u32string haystack = folded(text);
    for (std::string_view rest = words; !rest.empty();) {
        const auto bar = rest.find('|');
        // No alternative may be empty: find places an empty word at 0, so "a||b" would match every
        // text.
        const std::u32string word = folded(rest.substr(0, bar));
        // A hit inside a word does not end the search, as the same letters may start a later word.
        // "bat" in "combattent" follows an "m" and is passed over.
        for (auto at = haystack.find(word); at != std::u32string::npos; at = haystack.find(word, at + 1)) {
            if (!latin || at == 0 || !isLetter(haystack[at - 1])) return true;
        }
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
    }
    return false;
}

TEST(TextSheets, EachMainNounHasOneNameInEachLanguage) {
    const auto texts = Table_localizeRtx::load();
    for (const auto& noun : kGlossary) {
        const std::wregex japanese{std::wstring(noun.japanese)};
        for (const auto& sheet : texts.sheets) {
            for (const auto& row : sheet.list()) {
                // Decoded first so that the pattern sees one character per element; on UTF-8
                // bytes, [^上] would match a single byte.
                const std::u32string jp = utf8::utf8to32(row.jp);
                const bool named = std::regex_search(std::wstring(jp.begin(), jp.end()), japanese) &&
                                   !mayLeaveUnnamed(row.key, noun.english);
                for (int language = kEnglish; language < L::kLanguageCount; ++language) {
                    const std::string& cell = row.in(language);
                    const auto where =
                        fmt::format("{} \"{}\" in {}", sheet.name(), row.key, L::countryStrArray[language]);
                    // The glossary has no place for Japanese, so English, language 1, is at index
                    // 0.
                    const auto index = static_cast<std::size_t>(language - kEnglish);
                    if (named) {
                        EXPECT_TRUE(names(cell, noun.names[index], language))
                            << where << " calls the " << noun.english << " otherwise: " << cell;
                    }
                    // Checked even where the Japanese lacks the noun, so a banned name may not
                    // turn up in an unrelated text either.
                    if (!noun.notNames[index].empty()) {
                        EXPECT_FALSE(names(cell, noun.notNames[index], language))
                            << where << " gives the " << noun.english << " a second name: " << cell;
                    }
                }
            }
        }
    }
}

TEST(TextSheets, TheGlossaryFindsWordsWhereTheyStart) {
    EXPECT_TRUE(names("Étages scellés", "étage", 7));
    EXPECT_TRUE(names("Poder del\ncristal", "cristal", 5));
    EXPECT_FALSE(names("Plus de héros combattent", "bat", 7));
    EXPECT_TRUE(names("새 던전으로", "던전", 4));
    EXPECT_TRUE(names("Level up", "nivel|level", kEnglish));
}

TEST(TextSheets, TheScriptCheckKnowsJapaneseFromChinese) {
    EXPECT_TRUE(holdsJapanese("Floor [0]階"));
    EXPECT_TRUE(holdsJapanese("获得了[0]を", 2));
    EXPECT_FALSE(holdsJapanese("获得了[0]！", 2));
    EXPECT_TRUE(holdsJapanese("勇者 소환", 4));
    EXPECT_FALSE(holdsJapanese("Étage [0] – ¡Sí!"));
}

}  // namespace
