// Checks the game's own texts.

#include <gmock/gmock.h>
#include <set>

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

}  // namespace
