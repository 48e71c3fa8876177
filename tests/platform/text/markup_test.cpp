/*
 * Checks the two steps that come before layout: decoding UTF-8 into characters, and parsing markup
 * into plain characters with one style for each. Tags that cannot be read must come through as
 * ordinary text.
 */
#include "platform/text/markup.h"

#include <gtest/gtest.h>

#include "platform/text/utf8.h"

namespace platform {
namespace {

TEST(Utf8, CountsAndCutsByCharacter) {
    EXPECT_EQ(utf8::length("aé勇😀"), 4u);
    EXPECT_EQ(utf8::substring("aé勇😀", 1, 2), "é勇");
    EXPECT_EQ(utf8::substring("aé", 5), "");
    // A byte that can never occur and a sequence cut short each become one replacement character.
    // The literal is split because the "b" would otherwise be read as a digit of the hex escape.
    EXPECT_EQ(utf8::decode("a\xff"
                           "b\xe5"),
              U"a\uFFFDb\uFFFD");
}

TEST(Markup, ShowsBrokenTagsAsText) {
    for (const char* text : {"a < b", "1<2>0", "<size=>x", "<size=big>x", "<size=nan>x", "<color=#12>x",
                             "<color=#ggg>x", "<i>x", "<b", "<>", "<sprite=\"VKREmoji\" index=x>"}) {
        EXPECT_EQ(withoutTags(text), text);
    }
    // A closing tag that matches nothing is dropped, while the outer angle brackets belong to no
    // tag and stay.
    EXPECT_EQ(withoutTags("<<b>x</b></color><sprite=\"VKREmoji\" index=4>>"), "<x>");
}

TEST(Markup, NestsSizesWithoutCompoundingThemAndRunsAnUnclosedTagToTheEnd) {
    const StyledText text = parseMarkup("a<size=50%>b<size=150%>c</size>d<size=31>e</size></size>f<b><s>g</s>h");
    std::vector<float> sizes;
    for (const CharacterStyle& style : text.styles) sizes.push_back(style.sizeFor(20));

    EXPECT_EQ(text.characters, U"abcdefgh");
    // Percentages refer to the base size of 20, not to the enclosing tag: 150% inside 50% gives
    // 30, not 15. Each closing tag returns to the size outside it.
    EXPECT_EQ(sizes, (std::vector<float>{20, 10, 30, 10, 31, 20, 20, 20}));
    EXPECT_TRUE(text.styles[6].bold && text.styles[6].struck);
    EXPECT_TRUE(text.styles[7].bold && !text.styles[7].struck);
}

TEST(Markup, ReadsEveryFormOfColour) {
    const StyledText text = parseMarkup("<color=#f80>a<color=#102030>b<color=#10203033>c</color>d<color=red>e");
    EXPECT_EQ(text.styles[0].color, Color::rgb(0xff8800));
    EXPECT_EQ(text.styles[1].color, Color::rgb(0x102030));
    // The last two digits are the opacity: 0x33 is 51, and 51 / 255 is 0.2.
    EXPECT_EQ(text.styles[2].color, Color::rgb(0x102030, 0.2f));
    EXPECT_EQ(text.styles[3].color, Color::rgb(0x102030));
    EXPECT_EQ(text.styles[4].color, Color::rgb(0xff0000));
}

}  // namespace
}  // namespace platform
