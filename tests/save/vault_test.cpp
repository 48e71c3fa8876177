/*
 * Checks the functions that read and write single keys and tagged record files without a record
 * object. The tests cover defaults, the fall-back to a backup, copying in both directions, and the
 * queue of refused writes, which outlives the call that failed and is worked off by UPD(). Record
 * 7 is paired with bb/v39s and record 81 with bb/v335s.
 */
#include <gmock/gmock.h>

#include "save/vault/vault_load.h"
#include "support/temp_store.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Vault : testing::Test {
    TempStore store;
};

TEST_F(Vault, CutsAndPadsArraysToTheLengthAsked) {
    store.put("array", std::vector{1, 2, 3});
    store.put("single", 37);
    EXPECT_THAT(VaultVarIro::LoadIntArray(2, "array"), ElementsAre(1, 2));
    EXPECT_THAT(VaultVarIro::LoadIntArray(4, "array"), ElementsAre(1, 2, 3, 0));
    // Length 0 asks for the array as stored. Any other length is met exactly, by cutting or by
    // adding zeros.
    EXPECT_THAT(VaultVarIro::LoadIntArray(0, "array"), ElementsAre(1, 2, 3));
    EXPECT_THAT(VaultVarIro::LoadIntArray(2, "missing"), ElementsAre(0, 0));
    // A single number is not taken as an array of one: the result is {0, 0}, not {37, 0}.
    EXPECT_THAT(VaultVarIro::LoadIntArray(2, "single"), ElementsAre(0, 0));
    EXPECT_THAT(VaultVarIro::LoadIntArray(0, "missing"), IsEmpty());
}

TEST_F(Vault, GivesDefaultsForWhatIsMissingOrUnreadable) {
    store.put("int", 1);
    store.put("damaged", 2.5);
    store.damage("damaged");
    EXPECT_EQ(VaultLoad::LoadDouble(9, "damaged"), 9);
    EXPECT_THAT(VaultLoad::LoadDictInt("int"), IsEmpty());
    // The first argument is the answer for a missing key, the last the answer for one that cannot
    // be read. An int under a double's key counts as unreadable and is not converted.
    EXPECT_EQ(VaultVarIro::LoadDoubleIfErrorInit(0, "missing", -1), 0);
    EXPECT_EQ(VaultVarIro::LoadDoubleIfErrorInit(0, "damaged", -1), -1);
    EXPECT_EQ(VaultVarIro::LoadDoubleIfErrorInit(0, "int", -1), -1);
}

TEST_F(Vault, FallsBackToTheBackupOnlyForAWholeArrayThatIsMissingOrUnreadable) {
    for (const std::string tag : {"missing", "unreadable", "empty"}) store.put("bb/v335s?tag=" + tag, std::vector{7});
    // An int where an array is expected makes this tag unreadable.
    store.put("viroD81?tag=unreadable", 1);
    store.put("viroD81?tag=empty", std::vector<int>());
    EXPECT_THAT(VaultVarIro::LoadIntArrayTag(0, 81, "missing"), ElementsAre(7));
    EXPECT_THAT(VaultVarIro::LoadIntArrayTag(0, 81, "unreadable"), ElementsAre(7));
    EXPECT_THAT(VaultVarIro::LoadIntArrayTag(0, 81, "empty"), IsEmpty());
    // With a fixed length the backup is not consulted: the missing array becomes one zero,
    // although the backup holds 7.
    EXPECT_THAT(VaultVarIro::LoadIntArrayTag(1, 81, "missing"), ElementsAre(0));
}

TEST_F(Vault, AFailedSaveSaysSoAndChangesNothing) {
    // File and backup hold different values, so a copy made in either direction would show.
    store.put("bb/v39s?tag=a", 1);
    store.put("viroD7?tag=a", 2);
    store.put("key", 3);
    store->setDiskFull(true);
    EXPECT_FALSE(VaultVarIro::SaveTag(9, 7, "b"));
    EXPECT_FALSE(VaultLoad::Save(9, "key"));
    EXPECT_FALSE(VaultVarIro::backupTag(7));
    EXPECT_FALSE(VaultVarIro::hukugenTag(7));
    EXPECT_EQ(store.get<int>("bb/v39s?tag=a"), 1);
    EXPECT_EQ(store.get<int>("viroD7?tag=a"), 2);
    EXPECT_EQ(store.get<int>("key"), 3);
}

TEST_F(Vault, WhatTheDiskRefusedIsWrittenWhenThereIsRoomUnlessALaterWriteOrADeleteCameFirst) {
    store->setDiskFull(true);
    for (const char* key : {"refused", "overtaken", "deleted"}) EXPECT_FALSE(VaultLoad::Save(1, key));
    VaultVarIro::SaveTags({{"a", 1}, {"b", 1}}, 98);
    // Replaces only b in the queue; a keeps its first value.
    VaultVarIro::SaveTags({{"b", 2}}, 98);
    VaultVarIro::UPD(VaultVarIro::kRetryDelay);
    EXPECT_FALSE(VaultLoad::fileCheck("refused"));

    store->setDiskFull(false);
    EXPECT_TRUE(VaultLoad::Save(2, "overtaken"));
    VaultSousa::Delete("deleted");
    // The failed retry above started the delay afresh, so half of it must not be enough.
    VaultVarIro::UPD(VaultVarIro::kRetryDelay / 2);
    EXPECT_FALSE(VaultLoad::fileCheck("refused"));
    VaultVarIro::UPD(VaultVarIro::kRetryDelay / 2);

    EXPECT_EQ(store.get<int>("refused"), 1);
    // The queued 1 was dropped when 2 was saved. Writing it now would bring back an old value,
    // just as a queued write could revive the deleted key.
    EXPECT_EQ(store.get<int>("overtaken"), 2);
    EXPECT_FALSE(VaultLoad::fileCheck("deleted"));
    EXPECT_EQ(store.get<int>("viroD98?tag=a"), 1);
    EXPECT_EQ(store.get<int>("viroD98?tag=b"), 2);
    EXPECT_TRUE(VaultVarIro::SaveUnwritten());
}

TEST_F(Vault, NeverCopiesADamagedFileEitherWay) {
    store.put("viroD7?tag=a", 1);
    ASSERT_TRUE(VaultVarIro::backupTag(7));
    EXPECT_EQ(store.bytes("bb/v39s"), store.bytes("viroD7"));

    store.setBytes("viroD7", "");
    EXPECT_FALSE(VaultVarIro::backupTag(7));
    // The emptied file has not overwritten the backup, so the 1 can still be restored from it.
    ASSERT_TRUE(VaultVarIro::hukugenTag(7));
    store.damage("bb/v39s");
    EXPECT_FALSE(VaultVarIro::hukugenTag(7));
    EXPECT_EQ(store.get<int>("viroD7?tag=a"), 1);
}

TEST_F(Vault, DeletingCanBeSwitchedOff) {
    store.put("key", 1);
    VaultLoad::LoadOn(0);
    VaultLoad::Delete("key");
    EXPECT_TRUE(VaultLoad::fileCheck("key"));
    // LoadOn(0) blocks deleting through VaultLoad only; VaultSousa still deletes.
    VaultSousa::Delete("key");
    EXPECT_FALSE(VaultLoad::fileCheck("key"));
}

}  // namespace
