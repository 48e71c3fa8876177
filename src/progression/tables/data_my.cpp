/*
 * Reads the soldier kinds and checks each row before appending it. During the loop the size of
 * data.param is thus the current row's position, which serves both as the expected ID and as the
 * sign of the first row.
 */
#include "progression/tables/data_my.h"

#include "foundation/data/table.h"
#include "progression/stats/parame_hero_my_mana.h"

namespace {

/// The tutorial waits for this many coins before it points at the soldier list.
constexpr double kFirstSoldierPrice = 15;

}  // namespace

DataMy DataMy::load(const std::filesystem::path& file) {
    const Table table = Table::load(file);
    DataMy data;
    for (const Table::Row& row : table.rows()) {
        const Param kind{.ID = row.integer("ID"),
                         .Name = row.text("Name"),
                         .Gra = row.integer("Gra"),
                         .AddTime = row.single("AddTime"),
                         .Hp = row.number("Hp"),
                         .Atk = row.number("Atk"),
                         .Speed = row.single("Speed"),
                         .CoinP1 = row.number("CoinP1"),
                         .CoinP2 = row.number("CoinP2")};
        // Other tables and saved levels can use the ID as an index only while the two agree, so
        // moving a row means renumbering.
        row.require(kind.ID == std::ssize(data.param), "ID must be the row's position, counted from 0");
        row.require(!kind.Name.empty(), "Name must not be empty");
        row.require(kind.AddTime > 0 && kind.Speed > 0, "AddTime and Speed must be above 0");
        row.require(kind.Hp > 0 && kind.Atk > 0, "Hp and Atk must be above 0");
        row.require(kind.CoinP1 > 0 && kind.CoinP2 >= 0, "CoinP1 must be above 0, and CoinP2 at least 0");
        // Only the first row is tested, as the list is empty only then. The price at level 0 is
        // rounded down before comparing, so 15.9 passes and 16 doesn't.
        row.require(!data.param.empty() || ParameHeroMyMana::listPrice(kind, 0).floor() == kFirstSoldierPrice,
                    "the first soldier must cost 15 coins");
        data.param.push_back(kind);
    }
    // An empty table never enters the loop and would otherwise get past the price rule too.
    table.require(!data.param.empty(), "there must be a soldier kind");
    return data;
}
