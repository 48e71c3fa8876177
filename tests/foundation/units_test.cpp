/*
 * Checks how L shortens numbers to digit groups with units, as text through Tani and as glyph
 * numbers through TaniA, in the language held by the global L::gcountryNum.
 */
#include <gmock/gmock.h>

#include "foundation/numbers/big_double_vkr.h"
#include "foundation/text/l.h"

namespace {

struct Shown {
    double value;
    const char* japanese;
    const char* english;
};

std::string textIn(int language, const auto& value) {
    // The language stays set after the call, and the plain L::Tani calls further down rely on
    // that.
    L::gcountryNum = language;
    return L::Tani(value);
}

TEST(Units, ShowTwoGroupsInEveryForm) {
    // At most the two highest groups show, and an empty one is left out: 123456789 ends at 456K,
    // and 1000050 has no thousands, so it is just 1M.
    const Shown cases[] = {{0, "0", "0"},
                           {0.7, "0", "0"},
                           {9999.9, "9999", "9999"},
                           {10000, "1万", "10K"},
                           {12345, "1万2345", "12K345"},
                           {100005, "10万5", "100K5"},
                           {1000050, "100万50", "1M"},
                           {1.05e6, "105万", "1M50K"},
                           {123456789, "1億2345万", "123M456K"},
                           {1.5e20, "1a5000京", "150b"}};
    for (const auto& [value, japanese, english] : cases) {
        const BigDoubleVKR big(value);
        for (const auto& [language, text] : {std::pair{L::kJapanese, japanese}, {L::kEnglish, english}}) {
            EXPECT_EQ(textIn(language, big), text);
            EXPECT_EQ(textIn(language, value), text);
            EXPECT_EQ(textIn(language, big.getSaveArray()), text);
            EXPECT_EQ(L::Tani(L::TaniA(big)), text);
        }
        EXPECT_EQ(textIn(L::kKorean, big), english);
    }
}

TEST(Units, RoundingErrorsNeverShowAsAWrongGroup) {
    // A double cannot hold 5e95 exactly, so plain cutting could show 4999 where 5000 is meant.
    const Shown cases[] = {{199'999'999, "2億", "199M999K"}, {999'999'999'999, "1兆", "1T"},
                           {5e95, "5000s", "500aa"},         {2e93, "20s", "2aa"},
                           {2e124, "2aa", "20ak"},           {-12345, "-1万2345", "-12K345"}};
    for (const auto& [value, japanese, english] : cases) {
        EXPECT_EQ(textIn(L::kJapanese, BigDoubleVKR(value)), japanese);
        EXPECT_EQ(textIn(L::kEnglish, BigDoubleVKR(value)), english);
    }
}

TEST(Units, EveryPowerOfTenIsOneGroupUntilTheUnitsRunOut) {
    for (const auto& [language, lastDigits] : {std::pair{L::kJapanese, 956}, {L::kEnglish, 717}}) {
        BigDoubleVKR value(1e4);
        for (; value.sumKETA <= lastDigits; value.kakeru(10)) {
            // 1, 10, 100 or 1000 and then a unit: a second group would mean that a rounding error
            // had crept in through the repeated multiplication.
            ASSERT_THAT(textIn(language, value), testing::MatchesRegex("10{0,3}[^0-9]+")) << value.sumKETA;
        }
        // The loop leaves value one power of ten past the last that fits; half of it still has a
        // unit.
        EXPECT_THAT(L::Tani(value.getKakeru(0.5)), testing::EndsWith("00hz"));
        EXPECT_EQ(L::Tani(value), "a");
        EXPECT_EQ(L::TaniA(value), (GlyphArray{39, 9, 9, 9, 9}));
    }
}

TEST(Units, GlyphsRunBackwardsAndSpellTwoLetterUnits) {
    L::gcountryNum = L::kEnglish;
    // Read from the end: 1 2 3, 11 for M, 4 5 6, 10 for K.
    EXPECT_EQ(L::TaniA(BigDoubleVKR(123456789)), (GlyphArray{10, 6, 5, 4, 11, 3, 2, 1}));
    EXPECT_EQ(L::TaniA(BigDoubleVKR(5e95)), (GlyphArray{40, 0, 0, 5}));
    // Glyph 40 is the whole unit "aa"; TaniASprit replaces it with two single letters, 14 and 14.
    EXPECT_EQ(L::TaniASprit({40, 0, 0, 5}), (GlyphArray{14, 14, 0, 0, 5}));
    EXPECT_EQ(L::TaniASprit({66, 7, 67, 1}), (GlyphArray{14, 15, 7, 15, 15, 1}));
    // Glyphs have no minus sign here: -12345 gives 0, while Tani writes it out.
    for (const double nothing : {0.0, 0.001, -12345.0}) EXPECT_EQ(L::TaniA(BigDoubleVKR(nothing)), GlyphArray{0});
}

}  // namespace
