/*
 * Runs SaveDataVIroMana, which loads, migrates and flushes the records, inside a small test world.
 * The fixture lets start-up finish before a test body begins, with Title playing both the start-up
 * sequence and the migration. Tests change the shared records through inst() and then read them
 * back with new objects, which see only what reached the disk. The last two tests cover the old
 * crystal key and the text dump.
 */
#include <gmock/gmock.h>

#include "foundation/debug/debug_mana.h"
#include "platform/scene/node.h"
#include "save/out_put_data.h"
#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/records/data_v_iro_iranai.h"
#include "save/save2_mana.h"
#include "save/save_data_v_iro_mana.h"
#include "support/temp_store.h"
#include "support/test_world.h"

namespace {

using Slots = DataVIro81Wrapper;
using testing::Each;
using testing::HasSubstr;

struct Title final : StartUpSequence, SaveMigration {
    bool published = false;
    bool secondInitDone = false;

    void publishSingletons() override { published = true; }
    bool isSecondInitDone() const override { return secondInitDone; }
    // Fails if the migration runs before the singletons are published. The change is left with a
    // delayed save, which the driver has to carry out early.
    void dataLoad_dataRefactoring() override {
        EXPECT_TRUE(published);
        DataVIro7::inst().keO12[0] = 9;
        DataVIro7::inst().DelaySAVE(0.1f);
    }
};

/// Asks for its writes only as the game goes away, and after the driver has heard of that.
class LateSaver : public platform::Component {
    void onPause(bool) override { change(); }
    void onQuit() override { change(); }

    // Writes a new number each time, 1 on pause and 2 on quit, so that a leftover from the earlier
    // flush cannot pass for the later one. The 5 s delay never runs out, because no time passes in
    // between.
    void change() {
        ++changes_;
        DataVIro7::inst().lvMy = {changes_};
        DataVIro7::inst().DelaySAVE(5);
        DataVIro13::inst().setLange = changes_;
        DataVIro13::inst().DelaySAVE();
        DataVIro73::inst().activeData = changes_;
        DataVIro73::inst().DelaySAVE();
        Slots::setGEI_Save(GeiSlot::kVideosOpened, changes_);
        // The first request may be written at once. The second follows a change and has to wait,
        // so it is still pending when the flush comes.
        DataVIroIranai::Inst().SAVE();
        DataVIroIranai::Inst().LVUPButtonType = changes_;
        DataVIroIranai::Inst().SAVE();
    }

    int changes_ = 0;
};

// Member order matters: the world is destroyed first, while the title that its driver points to
// and the folder that it writes to still exist.
struct SaveDriver : testing::Test {
    TempStore store;
    Title title;
    TestWorld world;
    SaveDataVIroMana* driver = nullptr;

    SaveDriver() {
        platform::Node& node = world.root().addChild("save");
        // Kept inactive until both pointers are set, so that the driver does not start up without
        // them.
        node.setActive(false);
        driver = &node.add<SaveDataVIroMana>();
        driver->firstLoad = &title;
        driver->kuesutoMana = &title;
        node.setActive(true);
        world.frames();
    }
};

TEST_F(SaveDriver, WritesWhatTheMigrationsChangedAtOnce) {
    EXPECT_EQ(DataVIro7().keO12[0], 9);
    EXPECT_THAT(DataVIro13().startTime, testing::AllOf(testing::SizeIs(3), Each(TestWorld::kStart)));
    EXPECT_EQ(DataVIro81().activeData, 1);
    EXPECT_FALSE(DataVIroIranai::LoadOn);
}

TEST_F(SaveDriver, HandsItemsOverAfterASecond) {
    title.secondInitDone = true;
    world.wait(0.9);
    EXPECT_FALSE(driver->itemHikitugiInit);
    world.wait(0.2);
    EXPECT_TRUE(driver->itemHikitugiInit);
}

TEST_F(SaveDriver, HoldsTheHandOverForTheSecondInitialisation) {
    // Time alone is not enough. Once the second initialisation is done a few frames suffice, so
    // the one-second wait is not started again.
    world.wait(3);
    EXPECT_FALSE(driver->itemHikitugiInit);
    title.secondInitDone = true;
    world.frames();
    EXPECT_TRUE(driver->itemHikitugiInit);
}

TEST_F(SaveDriver, WritesEveryPendingRecordOnPauseAndOnQuit) {
    const auto expectSaved = [](int change) {
        EXPECT_EQ(DataVIro7().lvMy, std::vector{change});
        EXPECT_EQ(DataVIro13().setLange, change);
        EXPECT_EQ(DataVIro73().activeData, change);
        EXPECT_EQ(DataVIro81().gei[GeiSlot::kVideosOpened], change);
        EXPECT_EQ(DataVIroIranai().LVUPButtonType, change);
    };
    // Joins after the driver and so hears of pause and quit later. A flush made inside the
    // driver's own callback would miss these changes.
    world.root().addChild("late").add<LateSaver>();
    world.frames();
    world.world.setPaused(true);
    expectSaved(1);
    world.world.quit();
    expectSaved(2);
}

TEST_F(SaveDriver, AForcedResetStartsANewRunAndCountsAsSavedOnlyOnDisk) {
    DataVIro7& run = DataVIro7::inst();
    run.coinExp.set(5);
    run.coinRuikeiExp.set(30);
    run.coinRuikeiSumExp.set(100);
    run.lvMy = {4, 2};
    run.m5ob = std::vector<double>{1, 2};
    DataVIro73::inst().notGetItemData[0] = 15;
    Slots::setBestFloor(250);
    Slots::setBestFloorSum(180);
    Slots::setPlayTime(60);
    Slots::setGEI_NotSave(GeiSlot::kKills, 40);
    Slots::setGEI_NotSave(GeiSlot::kEarlierKills, 1000);
    // Puts the 15 on disk, so that the zeros read back below prove that the reset overwrote it.
    DataVIro73::inst().SAVE();

    driver->kyouseiDataReset();
    store->setDiskFull(true);
    // A refused write must stay pending, or the second call would report success with the old run
    // still on disk.
    EXPECT_FALSE(SaveDataVIroMana::writePending());
    store->setDiskFull(false);
    EXPECT_TRUE(SaveDataVIroMana::writePending());
    // Reloading makes the checks below read the files, not what the reset left in memory.
    run.load();
    DataVIro81::inst().load();

    EXPECT_EQ(run.coinExp.getDouble(), 0);
    // Totals absorb the run that ended: 100 + 30 coins here, 1000 + 40 kills below. The best floor
    // is a maximum instead, 250 against 180.
    EXPECT_EQ(run.coinRuikeiSumExp.getDouble(), 130);
    EXPECT_EQ(run.heroSkillLV, (std::vector{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(run.lvMy, (std::vector{0, 0}));
    EXPECT_EQ(run.m5ob, std::vector<double>());
    EXPECT_THAT(DataVIro73().notGetItemData, Each(0));
    EXPECT_EQ(Slots::bestFloor(), 1);
    EXPECT_EQ(Slots::bestFloorSum(), 250);
    EXPECT_EQ(Slots::playTimeSum(), 60);
    EXPECT_EQ(Slots::resetTimes(), 1);
    EXPECT_EQ(Slots::gameResetVarInt(), 209);
    EXPECT_EQ(Slots::getGEI(GeiSlot::kKills), 0);
    EXPECT_EQ(Slots::getGEI(GeiSlot::kEarlierKills), 1040);
}

TEST_F(SaveDriver, ZeroesTheOldCrystalKeyAfterTheLastOfABurstOfChanges) {
    auto& timer = world.root().add<Save2Mana>();
    store.put("crystal", 5);
    for (int change = 0; change < 2; ++change) {
        timer.dddStartFunc();
        // The second change comes 13.9 s after the first and restarts the wait. The key is still 5
        // after 27.8 s in all, and is zeroed within 14.1 s of the last change.
        world.wait(13.9);
    }
    EXPECT_EQ(store.get<int>("crystal"), 5);
    world.wait(0.2);
    EXPECT_EQ(store.get<int>("crystal"), 0);
}

TEST_F(SaveDriver, DumpsTheSaveOnlyWithFullLogging) {
    const auto dump = [] {
        testing::internal::CaptureStderr();
        OutPutData::OutPut();
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(dump(), "");

    DebugMana::inst = &world.root().add<DebugMana>();
    DebugMana::inst->isDebugLogALL = true;
    DataVIro7::inst().heroSkillLV = {1, 2};
    DataVIro73::inst().itemLV = std::vector<int>(DataVIro73::kItemSlots);
    DataVIro73::inst().itemLV[2] = 5;
    // The sum skips the -1 entries: 5 + 2 = 7. Counting them would give 5.
    DataVIro73::inst().itemID = {-1, 5, -1, 2};
    const std::string text = dump();
    // The line breaks around the expected texts make them match whole lines, not parts of longer
    // ones.
    for (const char* line : {"開始時刻:2027/1/15 8:0:0\n", "\n勇者LV:[1,2,]\n", "\n戦士LV:nullエラー\n",
                             "\n武器の種類番号の合計:7\n", "\n武器IDのLV:[0,0,5]\n", "\nスキル時間4:-1\n"}) {
        EXPECT_THAT(text, HasSubstr(line));
    }
}

}  // namespace
