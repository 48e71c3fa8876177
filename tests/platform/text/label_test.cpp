/*
 * Lays out labels in boxes of chosen sizes and checks where lines break, how text shrinks or is
 * cut, and how it is measured and aligned. The fixture adds each label to a canvas in a test
 * world, and most tests read the resulting layout, whose marks tie a glyph and a pen position to a
 * character index. Expected widths follow from the fixture's one font size. The locale is changed
 * within some tests, because it affects the glyphs chosen.
 */
#include "platform/text/label.h"

#include <gmock/gmock.h>

#include "platform/render/frame.h"
#include "platform/text/font.h"
#include "platform/text/missing.h"
#include "platform/text/utf8.h"
#include "platform/ui/build.h"
#include "support/test_world.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct Labels : testing::Test, TestWorld {
    Label& make(std::string_view text, Vec2 box, TextStyle style = {}) {
        // The widths in the tests count on this size: a full-width character takes 20, so a box 80
        // wide holds four. A size passed in the style is overwritten.
        style.size = 20;
        return addLabel(canvas, "label", Place::center(box), style, text);
    }

    // Rebuilds the lines from the marks: a change of pen.y starts a new one. The baseline is empty
    // at first, so the first mark opens a line too, and lines.back() is never called on an empty
    // list.
    std::vector<std::string> lines(std::string_view text, float width) {
        const std::u32string characters = utf8::decode(text);
        std::vector<std::string> lines;
        std::optional<float> baseline;
        for (const TextLayout::Mark& mark : make(text, {width, 500}).layout().marks) {
            if (std::exchange(baseline, mark.pen.y) != mark.pen.y) lines.emplace_back();
            lines.back() += utf8::encode(characters.substr(mark.character, 1));
        }
        return lines;
    }

    // Needs root(), which is ready because the TestWorld base is constructed before the members.
    Node& canvas = addCanvas(root(), "canvas").node();
};

TEST_F(Labels, WrapAsEachScriptExpects) {
    EXPECT_THAT(lines("one two three\nfour", 80), ElementsAre("one two ", "three\n", "four"));
    EXPECT_THAT(lines("勇者召喚。塔へ", 80), ElementsAre("勇者召", "喚。塔へ")) << "no line starts with a full stop";
    EXPECT_THAT(lines("탑을 올라가요", 90), ElementsAre("탑을 ", "올라가요"));
    // A run that offers no break and is wider than the box is divided between characters.
    EXPECT_THAT(lines("00000000", 50), ElementsAre("0000", "0000"));
}

TEST_F(Labels, EndAChineseOrJapaneseParagraphWithMoreThanTwoCharacters) {
    // Six characters to a line: the last line takes characters from the one before it, at a break that was allowed.
    EXPECT_THAT(lines("時間制限内で最上階を競います。", 120), ElementsAre("時間制限内で", "最上階を競", "います。"));
    // Nine characters at six to a line would split into 6 and 3; one moves down, which gives 5 and
    // 4.
    EXPECT_THAT(lines("最上階を競います。\n最上階を競います。", 120),
                ElementsAre("最上階を競", "います。\n", "最上階を競", "います。"))
        << "in each paragraph";
    EXPECT_THAT(lines("第1層開始", 100), ElementsAre("第1層開始")) << "what fits stays on one line";
    // Unless the line before would end up the shorter, or the last line would no longer fit.
    EXPECT_THAT(lines("あいうえおかきくけ", 80), ElementsAre("あいうえ", "おかきく", "け"));
    EXPECT_THAT(lines("탑을 올라가요 탑", 90), ElementsAre("탑을 ", "올라가요 ", "탑")) << "nor Korean words";
}

TEST_F(Labels, ShrinkUntilTheTextFitsWithItsWordsWhole) {
    Label& label = make("Unbreakable", {80, 200});
    // A height of 200 has room for several lines, so it is the one word being wider than 80 that
    // counts as overflow.
    EXPECT_TRUE(label.overflows());

    label.setAutoSize(8, 20);
    EXPECT_FALSE(label.overflows());
    EXPECT_NEAR(label.layout().extent.x, 78, 2) << "and no further";

    label.setAutoSize(18, 20);
    EXPECT_TRUE(label.overflows());
    // When even the smallest size is too big, the text stays at that size and still reports the
    // overflow.
    EXPECT_EQ(label.layout().fontSize, 18);
}

TEST_F(Labels, CutWhatDoesNotFitWithAnEllipsis) {
    setTextLocale("ja");
    const TextLayout& layout = make("あいうえおかきくけこさしすせそ", {80, 60}, {.ellipsis = true}).layout();
    // Two lines of four fit: seven characters, then the ellipsis in the place of the eighth.
    ASSERT_EQ(layout.marks.size(), 8u);
    EXPECT_EQ(layout.marks.back().glyph, Font::current(false).shape(U"…").front().id);
    EXPECT_TRUE(layout.overflows);
    // The ellipsis stands for the first character that it hides.
    EXPECT_EQ(layout.marks.back().character, 7u);

    setTextLocale("en");
    for (const Vec2 box : {Vec2(60, 30), Vec2(0, 30)}) {
        const TextLayout& dots = make("one two three four", box, {.ellipsis = true}).layout();
        EXPECT_TRUE(std::ranges::is_sorted(dots.marks, {}, &TextLayout::Mark::character)) << box.x;
        // The text has 18 characters, numbered 0 to 17, so 18 is one past the end. The box of
        // width 0 checks that the index stays in range when no character fits.
        EXPECT_LE(dots.marks.back().character, 18u) << box.x;
    }
}

TEST_F(Labels, FitExactlyInTheirPreferredSize) {
    Label& label = make("Crystals <size=150%>12</size>\u3000<sprite=\"VKREmoji\" index=4>\n\ntwo", {0, 0});
    RectTransform& rect = label.node().rect();
    // The width is set first because the preferred height depends on where the lines wrap.
    rect.setSizeDelta({label.preferredWidth(), 0});
    const Vec2 preferred(label.preferredWidth(), label.preferredHeight());

    rect.setSizeDelta(preferred);
    EXPECT_FALSE(label.overflows());
    rect.setSizeDelta(preferred - Vec2(1, 0));
    EXPECT_TRUE(label.overflows());
    label.setLineSpacing(-10);
    rect.setSizeDelta(preferred);
    // Three lines have two gaps, and each loses 2, a tenth of the font size of 20.
    EXPECT_NEAR(label.preferredHeight(), preferred.y - 4, 0.01);
}

TEST_F(Labels, AlignLinesAndTabs) {
    const auto& right = make("あ  ", {100, 100}, {.align = Align::BottomRight}).layout().marks;
    // Spaces at the end of a line take no part in the alignment: 100 less the one character's 20.
    EXPECT_FLOAT_EQ(right[0].pen.x, 80);
    EXPECT_NEAR(right[0].pen.y, -95, 1);

    const auto& tabbed = make("i\tx\nWi\tx", {200, 100}, {.align = Align::TopLeft}).layout().marks;
    // Characters 2 and 7 are the two x's. Both stand at the tab stop at 40, although "i" and "Wi"
    // differ in width.
    EXPECT_FLOAT_EQ(tabbed[2].pen.x, 40);
    EXPECT_FLOAT_EQ(tabbed[7].pen.x, 40);
}

TEST_F(Labels, ReportWhatTheyCannotShow) {
    // Once a key is reported, a label that shows it counts as incomplete, even when the key stands
    // inside tags, as in the last text below.
    reportMissingText("some.key");
    EXPECT_FALSE(make("Œuvre… 한글\t简体\n繁體 ×\u202f<sprite=\"VKREmoji\" index=2>", {500, 99}).isIncomplete());
    for (const char* text : {"\U0001F600", "<sprite=\"VKREmoji\" index=99>", "<b>some.key</b> 12"}) {
        EXPECT_TRUE(make(text, {500, 99}).isIncomplete()) << text;
    }
}

TEST_F(Labels, FollowAChangeOfLocaleToTheRegionalForms) {
    // The label is not touched again, so the change of locale has to reach text that was already
    // laid out.
    make("骨直", {100, 100});
    setTextLocale("ja");
    const Picture japanese = captureScreen();
    setTextLocale("zh-CN");
    EXPECT_TRUE(captureScreen().pixels != japanese.pixels);
}

}  // namespace
}  // namespace platform
