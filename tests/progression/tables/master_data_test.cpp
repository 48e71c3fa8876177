/*
 * Checks the loading of the game's tables and then the managers running on them. For loading, each
 * case copies the real tables, breaks one cell or cuts a file short, and expects an error that
 * names the place and the rule. The later tests put the real tables into the shared fixture, to
 * look for missing texts and to play a long career of item drops.
 */
#include "progression/tables/master_data.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fstream>
#include <tuple>

#include "foundation/text/vkr_str.h"
#include "platform/host/assets.h"
#include "platform/text/missing.h"
#include "progression/items/item_drop.h"
#include "progression/shop/shop_parame_mane.h"
#include "support/progression_fixture.h"

namespace {

using platform::assetPath;
using testing::HasSubstr;

/// One changed cell in a copy of the game's tables. Without a column, the file ends before the line.
struct Fault {
    const char* file;
    std::size_t line;
    std::string_view column, value, rule;
};

std::string withFault(const std::string& table, const Fault& fault) {
    std::vector<std::string_view> lines = VKRStr::split(table, '\n');
    std::string changed;
    if (fault.column.empty()) {
        lines.resize(fault.line - 1);
    } else {
        const auto header = VKRStr::split(lines[0], '\t');
        auto cells = VKRStr::split(lines.at(fault.line - 1), '\t');
        cells.at(std::ranges::find(header, fault.column) - header.begin()) = fault.value;
        lines[fault.line - 1] = changed = fmt::to_string(fmt::join(cells, "\t"));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

TEST(MasterData, ABrokenRuleNamesItsFileRowAndRule) {
    constexpr auto item = [](std::size_t id) { return id + 2; };
    const Fault faults[] = {
        {"soldiers.tsv", 2, "CoinP2", "8", "15 coins"},
        {"soldiers.tsv", 5, "AddTime", "0", "above 0"},
        {"soldiers.tsv", 7, "ID", "9", "row's position"},
        {"soldier_skills.tsv", 2, "ID", "0", "dummy"},
        {"soldier_skills.tsv", 3, "Skill2", "Juggling", "known"},
        {"soldier_skills.tsv", 6, "", "", "each soldier kind"},
        {"items.tsv", item(ItemId::Hp), "max", "500", "no maximum"},
        {"items.tsv", item(ItemId::Hp), "droprank2", "0", "droprank2"},
        {"items.tsv", item(ItemId::BossWarp), "max", "0", "must have a maximum"},
        {"items.tsv", item(ItemId::EnemyHpDown), "plusPara", "99", "under 100 %"},
        {"items.tsv", item(ItemId::HeroesPerTap), "max", "7", "below 8"},
        {"items.tsv", item(ItemId::StartingKinds), "max", "99", "soldier kinds"},
        {"items.tsv", item(ItemId::BlueCrystal), "max", "14", "13 levels"},
        {"items.tsv", item(ItemId::Prophecy), "plusPara", "0.5", "3 levels"},
        {"items.tsv", item(ItemId::FireSword), "max", "999", "9999"},
        {"items.tsv", item(ItemId::Coins), "droprank", "1e30", "fire sword"},
        {"items.tsv", item(ItemId::Coins), "id", "0", "only once"},
        {"items.tsv", item(ItemId::DemonBlood), "", "", "without a gap"},
        {"gold_chests.tsv", 9, "ID", "80", "of an item"},
        {"floors.tsv", 2, "BaseHP", "50", "level-1 hero"},
        {"floors.tsv", 40, "EnemyTimes", "6", "1 to 5"},
        {"floors.tsv", 40, "BaseCoin", "0.5", "at least 1"},
        {"floors.tsv", 1301, "BaseHP", "3e162", "2e162"},
        {"floors.tsv", 1301, "BaseATK", "1e100", "0.005"},
        {"floors.tsv", 1301, "BaseCoin", "1e100", "3e-19"},
        {"floors.tsv", 1301, "", "", "1300 floors"},
        {"enemies.tsv", 2, "a", "0", "at least 1"},
        {"enemies.tsv", 2, "b", "0", "boss picture"},
        {"enemies.tsv", 2, "Kotei1", "3", "5 to 404"},
        {"enemies.tsv", 15, "", "", "14 rows"},
    };
    for (const Fault& fault : faults) {
        // A new folder for each case keeps one broken table from affecting the next.
        const TempFolder folder;
        std::filesystem::copy(assetPath("tables"), folder.path());
        const auto file = folder.path() / fault.file;
        // The whole table is read before the stream opens the same file, since opening it for
        // writing empties it. The stream is a temporary, so the text is flushed and the file
        // closed before load reads it.
        const std::string broken = withFault(platform::readDataFile(file), fault);
        std::ofstream(file) << broken;

        // A file that ends too early has no row to point at, so just its name is expected.
        const std::string place = fault.column.empty() ? fault.file : fmt::format("{}, row {}", fault.file, fault.line);
        EXPECT_THAT([&] { return MasterData::load(folder.path()); },
                    testing::ThrowsMessage<platform::StartupError>(AllOf(HasSubstr(place), HasSubstr(fault.rule))));
    }
}

TEST(MasterData, ABossPictureForEachSlotMustCoverTheFullestFloor) {
    const TempFolder folder;
    const auto file = folder.path() / "enemies.tsv";
    std::string table = "ID\ta\tb\tMode\tEvery1\tEvery2\tEvery3\tKotei1\tKotei2\tKotei3\n";
    for (int id = 0; id < 14; ++id) table += fmt::format("{}\t1\t2\tb\t10\t-1\t-1\t-1\t-1\t-1\n", id);
    std::ofstream(file) << table;

    // The floors start with two enemies each, as many as the two boss pictures given in column b.
    DataFloor floors{.param = {DataFloor::kTableFloors, {.EnemyTimes = 2}}};
    // Index 708 is floor 709, counting from 1. It is not a multiple of 10, the interval in Every1,
    // so a third enemy there needs no further boss picture. Index 709 is floor 710, where two
    // pictures cannot fill three slots.
    floors.param[708].EnemyTimes = 3;
    EXPECT_NO_THROW(std::ignore = DataEnemy::load(file, floors));
    floors.param[709].EnemyTimes = 3;
    EXPECT_THROW(std::ignore = DataEnemy::load(file, floors), platform::StartupError);
}

/// The managers on the game's own tables.
class GameTables : public ProgressionTest {
protected:
    // The tables are copied into the fixture before a test calls start, so the managers begin on
    // them. The loaded data itself ends with the constructor.
    GameTables() {
        const MasterData data = MasterData::load(assetPath("tables"));
        soldierTable = data.dataMy;
        itemTable = data.dataItem;
        chestTable = data.item_GetOP;
    }
};

TEST_F(GameTables, EverythingOnSaleHasItsTexts) {
    speak(L::kKorean);
    start();
    ShopParameMane& shop = engine.root().add<ShopParameMane>();
    shop.parameMane = &levels;
    shop.kakeraParaMana = &items;

    std::vector<std::string> texts;
    // Raising the contents to level 5 first reveals them; a hidden one would show its placeholder
    // and its real texts would go unchecked. In the next loop each drops to 0, where its unlock
    // condition is shown, and returns to 5 so that those it reveals stay visible.
    for (int id = 0; id < ParameMane::contentIDMAX; ++id) DataVIro7::inst().heroSkillLV[id] = 5;
    for (int id = 0; id < ParameMane::contentIDMAX; ++id) {
        const SkillParame content = setContent(id, 0);
        texts.insert(texts.end(), {content.name, content.setumei, content.prmae, content.zyouken});
        setContent(id, 5);
    }
    for (int id = 0; id < OfferId::kCount; ++id)
        texts.insert(texts.end(), {shop.getData(id).name, shop.getData(id).setumei});
    for (int id = 0; id < items.getItemSyuMaxTimes(); ++id) {
        const ItemParame item = items.GetDataFromIID(id);
        texts.insert(texts.end(), {item.name, item.setumei, item.paraStr});
    }
    for (const dataMyPrame& soldier : game.soldiers) texts.push_back(soldier.soldierParam2->name);

    for (const std::string& text : texts) EXPECT_FALSE(platform::containsMissingText(text)) << text;
}

TEST_F(GameTables, ALongCareerFindsEveryItemButTheFireSwordAndExceedsNoMaximum) {
    start();
    for (int run = 0; run < 400; ++run) {
        DataVIro81Wrapper::setResetTimes(run);
        // The floors run 19, 49, 99, 149 and on by 50. The first run ends below 150 and gives four
        // draws; from run 235 the limit is 2500, which gives 51.
        for (int floor = 19; floor < std::min(150 + 10 * run, 2500); floor += floor < 49 ? 30 : 50) {
            // Each draw sees the levels gained so far, so an item that has reached its maximum
            // must stop growing even after hundreds of runs.
            items.LVUPITEM_GetItem(ItemDrop::draw(items, floor), true);
        }
    }
    for (const DataItem::Param& item : itemTable.param) {
        const int lv = ItemFuncExtends::getItemLV(item.id);
        // The equality works both ways: the fire sword must stay at level 0, and each other item
        // must have been found at least once.
        EXPECT_EQ(lv == 0, item.id == ItemId::FireSword) << item.id;
        // A max of 0 stands for no maximum, so such items pass at whatever level they reach.
        EXPECT_TRUE(item.max == 0 || lv <= item.max) << item.id;
    }
}

}  // namespace
