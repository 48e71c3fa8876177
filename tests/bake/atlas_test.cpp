/*
 * Bakes small SVG sheets held in strings and checks the packed pages, the tab-separated table and
 * the error texts. Each test gets its Atlas from one sheet through a shared helper, so sprite
 * names begin with "things/". Lengths in the sheet are doubled in the page, and the expected
 * numbers build on that.
 */
#include "bake/atlas.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bake {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Bakes a sheet whose `body` starts on line 2.
Atlas bakeSheet(std::string_view body) {
    const Sheet sheet(fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'>\n{}</svg>", body),
                      "things/sheet.svg", ".f-red { fill: #ff0000 }");
    return {"things", std::span(&sheet, 1)};
}

TEST(Atlas, BakesASpriteAloneWithItsPivotAndStraightAlpha) {
    const Atlas atlas = bakeSheet(R"(
        <svg data-sprite='box' x='300' y='-20' width='8' height='4' viewBox='-2 -2 4 2' data-border='1 2 3 0'>
            <g opacity='.5'><rect class='f-red' x='-2' y='-2' width='2' height='2'/></g>
        </svg>
        <rect x='300' y='-20' width='8' height='4'/>)");

    // The 8 by 4 sprite takes 16 by 8 pixels, 2 pixels in for the padding. Its viewBox is 4 wide
    // for a width of 8, so the origin lies 2 * 2 = 4 from the left and the top: the pivot.
    EXPECT_THAT(atlas.table, HasSubstr("\nthings/box\tthings-0.png\t2\t2\t16\t8\t8\t4\t4\t4\t1\t2\t3\t0\n"));
    const Picture& page = atlas.pages.at(0);
    EXPECT_THAT(page.at(9, 5), FieldsAre(255, 0, 0, 128));
    EXPECT_THAT(page.at(0, 0), FieldsAre(255, 0, 0, 128)) << "the edge repeats into the padding";
    EXPECT_THAT(page.at(10, 5), FieldsAre(255, 0, 0, 0)) << "the colour bleeds into what is transparent";
}

TEST(Atlas, FillsShelvesAndThenStartsAnotherPage) {
    std::string body;
    for (int i = 0; i < 5; ++i) body += fmt::format("<svg data-sprite='{}' width='350' height='350'/>", i);
    const Atlas atlas = bakeSheet(body);

    // A sprite takes 700 pixels plus 2 of padding on either side, so the second column and row
    // start at 2 + 704 = 706.
    EXPECT_THAT(atlas.table, HasSubstr("things/3\tthings-0.png\t706\t706\t"));
    EXPECT_THAT(atlas.table, HasSubstr("things/4\tthings-1.png\t2\t2\t"));
}

TEST(Atlas, NamesTheLineAndTheFault) {
    // "f-re" is the beginning of the known class f-red, so a class has to match whole. Borders of
    // 3 and 3 need 6 where the sprite has 4.
    const std::pair<const char*, const char*> cases[] = {
        {"<svg data-sprite='a' width='1' height='1'/><svg data-sprite='a' width='1' height='1'/>", "already drawn"},
        {"<svg data-sprite='a' width='1mm' height='1'/>", "width=\"1mm\""},
        {"<svg data-sprite='a' width='1'/>", "above zero"},
        {"<svg data-sprite='a' width='4' height='4' data-border='3 0 3 0'/>", "does not fit"},
        {"<svg data-sprite='a' width='1024' height='4'/>", "larger than a page"},
        {"<g><svg data-sprite='a' width='1' height='1'/></g>", "directly under the root"},
        {"<path class='f-re'/>", "unknown class \"f-re\""},
        {"<use href='#gone'/>", "\"gone\""},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { bakeSheet(fault.first); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("sheet.svg:2: "), HasSubstr(fault.second))));
    }
}

}  // namespace
}  // namespace bake
