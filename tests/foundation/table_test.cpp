/*
 * Parses small tables from strings and checks what the typed cell reads return and which message
 * the StartupError carries when a table or a cell breaks a rule.
 */
#include "foundation/data/table.h"

#include <gmock/gmock.h>

#include "platform/host/assets.h"

namespace {

auto failsWith(const char* message) {
    return testing::ThrowsMessage<platform::StartupError>(testing::HasSubstr(message));
}

TEST(Table, ReadsCellsByColumnName) {
    // Mixes a byte-order mark, CRLF and LF line ends, a blank line and a last row with no line
    // end. That row has two cells for three columns, so its name reads as "".
    const Table table = Table::parse("units.tsv", "\xEF\xBB\xBFid\thp\tname\r\n-1\t2.5e200\tOx\r\n\n7\t0.1");
    ASSERT_EQ(table.rows().size(), 2u);
    EXPECT_EQ(table.rows()[0].integer("id"), -1);
    EXPECT_EQ(table.rows()[0].number("hp"), 2.5e200);
    EXPECT_EQ(table.rows()[0].text("name"), "Ox");
    EXPECT_EQ(table.rows()[1].single("hp"), 0.1f);
    EXPECT_EQ(table.rows()[1].text("name"), "");
}

TEST(Table, ErrorsNameTheFileTheRowAndTheRule) {
    // The blank second line counts, so rows()[0] is reported as row 3. 1e200 is a valid double but
    // too large for a float, hence the refusal by single().
    const Table table = Table::parse("units.tsv", "id\thp\tatk\n\n1.5\tnan\t1e200\n");
    const Table::Row& row = table.rows()[0];
    EXPECT_THAT([&] { return row.integer("id"); }, failsWith("units.tsv, row 3: id must be a whole number"));
    EXPECT_THAT([&] { return row.number("hp"); }, failsWith("row 3: hp must be a number"));
    EXPECT_THAT([&] { return row.single("atk"); }, failsWith("row 3: atk must fit"));
    EXPECT_THAT([&] { return row.text("speed"); }, failsWith("there must be a column speed"));
    EXPECT_THAT([&] { row.require(false, "hp must be even"); }, failsWith("units.tsv, row 3: hp must be even"));
    EXPECT_THAT([] { return Table::parse("a.tsv", "id\n1\t2\n"); }, failsWith("a.tsv, row 2"));
    EXPECT_THAT([] { return Table::parse("a.tsv", ""); }, failsWith("a.tsv: there must be a header"));
    EXPECT_THAT([] { return Table::load("nowhere.tsv"); }, failsWith("nowhere.tsv"));
}

}  // namespace
