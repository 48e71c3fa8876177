/*
 * Puts the save records through damage, full disks and the passing of time, with TempStore holding
 * the data folder. A typical test writes through one record object, tampers with the file or its
 * backup, and then builds a second object to see what a fresh load makes of them. Record 7 lives
 * in viroD7 and is backed up to bb/v39s. No clock runs here: delayed saves, retries and backups
 * advance only when a test calls run().
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro_iranai.h"
#include "support/temp_store.h"
#include "support/test_world.h"

// Making a record object is a launch, as far as its file can tell.
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using Doubles = std::vector<double>;
using Ints = std::vector<int>;

// Rounds to the nearest frame count instead of truncating, so that 3.1 seconds give 155 frames
// even if the float quotient lands just under 155.
void run(auto& record, float seconds) {
    constexpr float kFrame = 0.02f;
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) record.UPD(kFrame);
}

struct Records : testing::Test {
    TempStore store;

    /// Leaves 100 coins in the backup of record 7 and 200 in the record.
    void playTwice() {
        DataVIro7 record;
        record.coinExp.set(100);
        record.heroSkillLV = {5};
        record.m5ob = Doubles{1, 2};
        record.gaibu = {58};
        // The backup is taken between the two saves, so only the coins differ between the file and
        // its backup. A failed assertion here ends the helper, not the test that called it.
        ASSERT_TRUE(record.SAVE_Gaibu() && record.SAVE() && record.BackUpSAVE());
        record.coinExp.set(200);
        ASSERT_TRUE(record.SAVE());
    }

    // Coins are stored as an array whose second element counts zeros; for amounts as small as
    // these the first element alone is the amount.
    [[nodiscard]] double coinsIn(const std::string& file) const { return store.get<Doubles>(file + "?tag=coinExp")[0]; }

    // Record names such as viroD7 have no extension, so an entry that has one is a damaged file
    // moved out of the way. Subfolders are not searched.
    [[nodiscard]] long filesSetAside() {
        return std::ranges::count_if(std::filesystem::directory_iterator(store->folder()),
                                     [](const auto& entry) { return entry.path().has_extension(); });
    }
};

TEST_F(Records, EveryKindOfDamageRestoresTheBackupAndSparesIt) {
    // The lambda copies the triple, because the parameter is gone by the time the damage is done.
    const auto coins = [this](Doubles triple) { return [=, this] { store.put("viroD7?tag=coinExp", triple); }; };
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"flipped bit", [&] { store.damage("viroD7"); }},
        {"emptied", [&] { store.setBytes("viroD7", ""); }},
        {"no key tag",
         [&] {
             // Replaces the whole file with a readable one, so that the damage shows only in the
             // tags that are absent.
             ASSERT_TRUE(store->writeFile("viroD7", {{"gaibu", Ints{1}}}));
         }},
        {"wrong type", [&] { store.put("viroD7?tag=lvMy", 3); }},
        {"short triple", coins({5, 0})},
        {"not a number", coins({NAN, 0, 1})},
        {"negative zeros", coins({5, -1, 1})},
        {"too many zeros", coins({5, 1e9, 1})},
    };
    // The folder is not cleared between rounds, so each damage must add exactly one file to those
    // already set aside.
    for (long count = 0; const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        playTwice();
        damage();
        DataVIro7 record;
        EXPECT_EQ(record.coinExp.getDouble(), 100);
        EXPECT_EQ(store.bytes("viroD7"), store.bytes("bb/v39s"));
        EXPECT_EQ(filesSetAside(), ++count);
        // Loading a sound file starts this timer. After a restore it must not run, since the file
        // already equals the backup.
        EXPECT_LE(record.dlayBackUpTimer, 0);
    }
}

TEST_F(Records, AMissingFileIsRestored) {
    playTwice();
    store->remove("viroD7");
    EXPECT_EQ(DataVIro7().coinExp.getDouble(), 100);
    // The load must also put the file back on disk, not just fill the object in memory.
    EXPECT_EQ(coinsIn("viroD7"), 100);
}

TEST_F(Records, ADamagedFileOnAFullDiskStillLoadsItsBackupAndIsMendedLater) {
    playTwice();
    store.damage("viroD7");
    store->setDiskFull(true);
    DataVIro7 record;
    EXPECT_EQ(record.coinExp.getDouble(), 100);

    store->setDiskFull(false);
    ASSERT_TRUE(record.SAVE());
    // SAVE() alone has to bring back gaibu too, which playTwice() wrote through SAVE_Gaibu():
    // mending covers the whole file.
    EXPECT_THAT(DataVIro7().gaibu, ElementsAre(58));
    EXPECT_EQ(filesSetAside(), 1);
}

TEST_F(Records, WithoutASoundBackupWhatCanBeReadIsKept) {
    playTwice();
    // Both copies are now unsound, each through one value of the wrong type. The coins in the file
    // itself are still readable, so 200 wins.
    store.put("viroD7?tag=gaibu", 3.5);
    store.put("bb/v39s?tag=coinExp", 1);
    DataVIro7 record;
    EXPECT_EQ(record.coinExp.getDouble(), 200);

    ASSERT_TRUE(record.SAVE());
    EXPECT_EQ(filesSetAside(), 1);
    EXPECT_GT(DataVIro7().dlayBackUpTimer, 0) << "the file is sound again";
}

TEST_F(Records, AnEmptiedArrayStaysEmptyButAMissingOneComesFromTheBackup) {
    playTwice();
    // The backup holds {1, 2} under this tag, so an empty result proves that the stored empty
    // array was respected.
    store.put("viroD7?tag=m5ob", Doubles());
    store->remove("viroD7?tag=heroSkillLV");
    const DataVIro7 record;
    EXPECT_THAT(record.m5ob, Optional(IsEmpty()));
    EXPECT_THAT(record.heroSkillLV, ElementsAre(5));
}

TEST_F(Records, AFailedWriteKeepsTheFileAndIsTriedAgain) {
    playTwice();
    DataVIro7 record;
    store->setDiskFull(true);
    record.gaibu = {59};
    EXPECT_FALSE(record.SAVE_Gaibu());
    EXPECT_TRUE(record.isSavePending());
    record.coinExp.set(300);
    EXPECT_FALSE(record.FastSaveIFDelayTime());
    run(record, 10);
    EXPECT_EQ(coinsIn("viroD7"), 200);

    store->setDiskFull(false);
    // A retry may have failed just before there was room again, so a full delay has to pass, plus
    // a small margin.
    run(record, SaveRecord::kRetryDelay + 0.1f);
    EXPECT_EQ(coinsIn("viroD7"), 300);
    EXPECT_THAT(store.get<Ints>("viroD7?tag=gaibu"), ElementsAre(59));
    EXPECT_FALSE(record.isSavePending());
}

TEST_F(Records, AFileDamagedDuringPlayIsNotBackedUpAndTheNextWriteMendsAllOfIt) {
    playTwice();
    DataVIro7 record;
    // The object was loaded before the damage and is sound in memory, so BackUpSAVE() has to judge
    // the file itself. Otherwise 200 would replace the 100 in the backup.
    store.put("viroD7?tag=lvMy", 3);
    EXPECT_FALSE(record.BackUpSAVE());
    EXPECT_EQ(coinsIn("bb/v39s"), 100);

    store.damage("viroD7");
    ASSERT_TRUE(record.SAVE());
    EXPECT_THAT(store.get<Ints>("viroD7?tag=gaibu"), ElementsAre(58));
}

TEST_F(Records, BacksUpOnceAfterTheWritesPause) {
    playTwice();
    DataVIro7 record;
    run(record, 2);
    // The write lands 0.1 s into the next run. The backup must still be old about 3.0 s after that
    // write and new 0.2 s later.
    record.DelaySAVE(0.1f);
    run(record, 3.1f);
    EXPECT_EQ(coinsIn("bb/v39s"), 100);
    run(record, 0.2f);
    EXPECT_EQ(coinsIn("bb/v39s"), 200);

    // The same object has made its backup, so this later change reaches the file but not the
    // backup, even after 10 s.
    record.coinExp.set(300);
    record.DelaySAVE(0.1f);
    run(record, 10);
    EXPECT_EQ(coinsIn("viroD7"), 300);
    EXPECT_EQ(coinsIn("bb/v39s"), 200);
}

TEST_F(Records, AFileWithoutProgressNeverReplacesABackup) {
    store.put("viroD7?tag=coinExp", Doubles{0, 0, 0});
    store.put("viroD73?tag=itemID", Ints{-1});
    store.put("viroD81?tag=gei", Doubles{-1});
    store.put("bb/v335s?tag=bfo25", Ints{40});
    EXPECT_FALSE(DataVIro7().BackUpSAVE());
    EXPECT_FALSE(DataVIro73().BackUpSAVE());
    EXPECT_FALSE(DataVIro81().BackUpSAVE());

    // One sign of progress per file is enough: record 7 still has no coins in coinExp, but 5 in
    // coinRuikeiSumExp.
    store.put("viroD7?tag=coinRuikeiSumExp", Doubles{5, 0, 1});
    store.put("viroD73?tag=itemLV", Ints{0, 1});
    store.put("viroD81?tag=bfo25", Ints{1});
    EXPECT_TRUE(DataVIro7().BackUpSAVE());
    EXPECT_TRUE(DataVIro73().BackUpSAVE());
    EXPECT_TRUE(DataVIro81().BackUpSAVE());
}

TEST_F(Records, PendingWaitsAreKeptOrReplacedAsEachRecordPromises) {
    DataVIro7 longest;
    // Record 7 keeps the longest wait asked for, so the final 0.1 does not shorten 1.2. In record
    // 81 DelaySAVE() replaces the wait, and DelaySAVE_IFNotTime() sets one only if none is
    // running.
    for (const float wait : {0.1f, 1.2f, 0.1f}) longest.DelaySAVE(wait);
    EXPECT_EQ(longest.dlaySaveTimer, 1.2f);

    DataVIro81 latest;
    latest.DelaySAVE_IFNotTime(8);
    EXPECT_EQ(latest.dlaySaveTimer, 8);
    latest.DelaySAVE(0.3f);
    latest.DelaySAVE_IFNotTime(8);
    EXPECT_EQ(latest.dlaySaveTimer, 0.3f);
}

TEST_F(Records, MonitorsWriteCoinsAndKillsThatNobodyAskedToSave) {
    DataVIro7 coins;
    run(coins, 14.5f);
    EXPECT_FALSE(store->exists("viroD7"));
    // The change comes at 14.5 s without a save request, and must reach the file between 27.5 and
    // 28.5 s.
    coins.coinExp.set(7);
    run(coins, 13);
    EXPECT_FALSE(store->exists("viroD7"));
    run(coins, 1);
    EXPECT_EQ(coinsIn("viroD7"), 7);

    DataVIro81 counters;
    counters.gei.resize(GeiSlot::kCount);
    counters.bfo25.resize(Bfo25Slot::kCount);
    counters.gei[GeiSlot::kKills] = 1;
    run(counters, 24);
    EXPECT_FALSE(store->exists("viroD81"));
    run(counters, 0.5f);
    EXPECT_EQ(store.get<Doubles>("viroD81?tag=gei")[GeiSlot::kKills], 1);
}

TEST_F(Records, TheServerNumberIsWrittenOnlyWhenFlagged) {
    DataVIro13 record;
    record.nidA[1] = 5;
    record.AllSaveON();
    record.SAVE();
    // The first SAVE() used up the flag, so this 6 stays in memory and 5 remains on disk.
    record.nidA[1] = 6;
    record.SAVE();
    EXPECT_THAT(DataVIro13().nidA, ElementsAre(0, 5, 0, 0));
}

TEST_F(Records, StartTimesAndChestsAreTakenOverBeforeTheirOldKeysGo) {
    const TestWorld world;
    const double now = TestWorld::kStart;
    store.put("startTime", now + 500);
    store.put("enemyDropItemInfo", Ints(600, 3));
    // With no room for the new values, the old key has to survive, or the start time would be
    // lost. The next launch completes the move.
    store->setDiskFull(true);
    DataVIro13().dataLoad_dataRefactoring();
    ASSERT_TRUE(store->exists("startTime"));

    store->setDiskFull(false);
    DataVIro13().dataLoad_dataRefactoring();
    EXPECT_FALSE(store->exists("startTime") || store->exists("enemyDropItemInfo"));
    const DataVIro13 record;
    // The old key supplies the first start time only; the other two take the present. The 600 old
    // chest entries are likewise followed by zeros up to 2505.
    EXPECT_THAT(record.startTime, ElementsAre(now + 500, now, now));
    ASSERT_EQ(record.enemyDropItemInfo.size(), 2505u);
    EXPECT_EQ(record.enemyDropItemInfo[599], 3);
    EXPECT_EQ(record.enemyDropItemInfo[600], 0);
}

TEST_F(Records, TheNonCriticalRecordMergesRequestsAndWritesWhatWasEmptied) {
    const auto offer = [this] { return store.get<Ints>("irana/viroD284?tag=tempBoxGoldLV2Hozon"); };
    DataVIroIranai record;
    record.tempBoxGoldLV2Hozon = {4, 1};
    record.SAVE();
    EXPECT_THAT(offer(), ElementsAre(4, 1));

    record.tempBoxGoldLV2Hozon.clear();
    // Requests 0.9 s apart keep putting the write off. It falls due within the 0.2 s of full disk,
    // and has to be tried again after that.
    for (int request = 0; request < 4; ++request) {
        record.SAVE();
        run(record, 0.9f);
    }
    EXPECT_THAT(offer(), ElementsAre(4, 1));
    store->setDiskFull(true);
    run(record, 0.2f);
    store->setDiskFull(false);
    run(record, 1.1f);
    EXPECT_THAT(offer(), IsEmpty());
}

TEST(OpenFolder, HasItsOwnRecordsAndTheNextFolderReadsItsOwn) {
    {
        // The first store must be closed before the second opens, hence the inner block. inst()
        // then has to load anew instead of returning the 250 coins.
        const TempStore first;
        DataVIro7::inst().coinExp.set(250);
        ASSERT_TRUE(DataVIro7::inst().SAVE());
    }
    const TempStore second;
    EXPECT_EQ(DataVIro7::inst().coinExp.getDouble(), 0);
}

}  // namespace
