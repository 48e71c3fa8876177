/*
 * Wires the item and level managers together as components of a test world, over tables filled in
 * code and a temporary save store. The constructor only connects them, so that a test can still
 * edit rows or the save; start then loads everything in order and steps one frame. What the
 * managers report lands in RecordingGame, whose fields the test reads. The listeners and
 * StaticMana::inst are static, so only one rig may live at a time.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/l.h"
#include "foundation/text/table_localize_rtx.h"
#include "foundation/util/static_mana.h"
#include "platform/random.h"
#include "platform/scene/node.h"
#include "progression/items/item_data_mana.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_listener.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/stats/parame_listener.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "temp_store.h"
#include "test_world.h"

/// A game that holds a purse and remembers what it is told. An enemy of floor f pays 10 f.
struct RecordingGame : ParameListener, ItemListener {
    bool coinIsUP(const BigDoubleVKR& price) const override { return coins >= price; }
    void reduceCoinP(const BigDoubleVKR& price) override { coins.mainasu(price); }
    void appendResetTrace(std::string_view letters) override { trace += letters; }
    // Keeps the address, not a copy: `hero` shows later changes to the same object and is valid
    // only as long as that object is. `soldiers` below is such a view too.
    void setHeroParame(const dataMyPrame& stat) override { hero = &stat; }
    void setParame(std::span<const dataMyPrame> stats, int) override { soldiers = stats; }
    void setHeroOkTimes(int count) override { heroesAlive = count; }
    void setBerserkerKakuritu(float chance) override { berserkerChance = chance; }
    BigDoubleVKR floorCoin(int floor) const override { return BigDoubleVKR(10.0 * floor); }
    void activeFloorMinOn(int floors) override { sealedFloors = floors; }
    void activeFloorMinAutoSet(int floors) override { openFloors = floors; }
    void SkillSettingCheck() override { ++skillChecks; }

    // The three item callbacks share one list, so a test can check their order and repeats as well
    // as their presence.
    void runBoostsChanged() override { itemNews.push_back("boosts"); }
    void updateUnitsAndFloors() override { itemNews.push_back("units"); }
    void updateSkillsAndHub() override { itemNews.push_back("skills"); }

    BigDoubleVKR coins;
    std::string trace;
    const dataMyPrame* hero = nullptr;
    std::span<const dataMyPrame> soldiers;
    int heroesAlive = 0;
    float berserkerChance = 0;
    int sealedFloors = 0;
    int openFloors = 0;
    int skillChecks = 0;
    std::vector<std::string> itemNews;
};

/// The progression managers on an empty save and on tables that tuning never touches: four equal soldier kinds, and
/// items that are worth 1 a level and rank by id. Change `row` or the save first, then call `start`.
struct ProgressionRig {
    static constexpr int kKinds = 4;

    ProgressionRig() {
        platform::Random::seed(1);
        soldierTable.param.assign(
            kKinds, {.Name = "soldier0", .AddTime = 10, .Hp = 10, .Atk = 2, .Speed = 100, .CoinP1 = 5, .CoinP2 = 7});
        // Rows are pushed in id order into an empty table, so a row's position equals its id.
        // `row` depends on this: row(7) is the eighth row, with id 7 and droprank 7.
        for (int id = 0; id < ItemId::kInUse; ++id) {
            itemTable.param.push_back({.id = id, .droprank = static_cast<float>(id), .plusPara = 1});
        }
        itemData.dataItem = &itemTable;
        itemData.item_GetOP = &chestTable;
        // The two managers point at each other, so both must exist before either is wired, and
        // both pointers must be set before start.
        items.itemDataMana = &itemData;
        items.parameMane = &levels;
        levels.dataMy = &soldierTable;
        levels.kakeraParaMana = &items;
        ParameMane::listener = &game;
        KakeraParameMane::listener = &game;
        StaticMana& statics = engine.root().add<StaticMana>();
        statics.kakeraParameMane = &items;
        statics.InitInst();
    }

    ~ProgressionRig() {
        // Runs before the members are destroyed, so these statics are already null when the engine
        // takes the components down and the next test finds no pointer into this rig.
        ParameMane::listener = nullptr;
        KakeraParameMane::listener = nullptr;
        StaticMana::inst = nullptr;
    }

    // Call it once the tables and the save are as the test wants them. Saved data is loaded before
    // the item functions and the levels are initialised, and the frame at the end lets the world
    // take its first step with them.
    void start() {
        levels.dataLoad_dataRefactoring();
        DataVIro81Wrapper::dataLoad_dataRefactoring();
        ItemFuncExtends::init();
        levels.firstInit();
        engine.frames();
    }

    [[nodiscard]] DataItem::Param& row(int itemID) { return itemTable.param.at(itemID); }

    /// Puts an item at a level without telling anyone.
    static void own(int itemID, int lv) {
        // itemLVUP runs once whatever the level, and the direct write then has the last word:
        // own(5, 3) levels item 5 up once and sets it to 3. With 0, only the write happens.
        if (lv > 0) ItemFuncExtends::itemLVUP(itemID);
        DataVIro73::inst().itemLV.at(itemID) = lv;
    }

    /// Puts a content at a level, as a save would.
    SkillParame setContent(int contentID, int lv) {
        // The level is written first, since the stat is worked out after it. The result is
        // returned by value, so a test can hold the figures of one level against those of the
        // next.
        DataVIro7::inst().heroSkillLV.at(contentID) = lv;
        levels.setSkillPrameStat(contentID, true);
        return levels.getSkillParame(contentID);
    }

    static void speak(int language) {
        L::gloc = std::make_shared<Table_localizeRtx>(Table_localizeRtx::load());
        L::gcountryNum = language;
    }

    // Members are destroyed in reverse order, so the store outlives the engine and its managers,
    // and the game outlives the managers that report to it. The three references at the end need
    // the engine to be built before them.
    TempStore store;
    DataMy soldierTable;
    DataItem itemTable;
    Table_item_GetOP chestTable;
    RecordingGame game;
    TestWorld engine;
    ItemDataMana& itemData = engine.root().add<ItemDataMana>();
    KakeraParameMane& items = engine.root().add<KakeraParameMane>();
    ParameMane& levels = engine.root().add<ParameMane>();
};
