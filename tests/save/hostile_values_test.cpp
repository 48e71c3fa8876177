/*
 * Writes values that are negative, too large, not finite or too few into a temporary store, then
 * checks what the records hold after loading. Constructing a record is what loads it, so the tests
 * write first and construct afterwards. Bad values are replaced one by one: their neighbours must
 * come through unchanged and in place. The last test turns this round, and requires values within
 * the limits to load as written without the file changing.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <limits>

#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro_iranai.h"
#include "save/records/slots.h"
#include "support/temp_store.h"

// Saves whose checksum holds but whose values play could never produce, as a player with an editor leaves them.
namespace {

using testing::Each;
using testing::ElementsAre;
using Doubles = std::vector<double>;
using Ints = std::vector<int>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The first `count` values, for records padded to a fixed length. `count` must not exceed the
// size, since the end iterator is not checked.
template <class T>
std::vector<T> first(const std::vector<T>& values, std::ptrdiff_t count) {
    return {values.begin(), values.begin() + count};
}

struct HostileValues : testing::Test {
    TempStore store;

    /// A record 81 with every slot not set, as the start-up step leaves it.
    void putCounters(Doubles pto15, Doubles gei, Ints bfo25) {
        // resize keeps the values given and fills only the slots after them, so an empty list
        // yields a record with nothing set.
        pto15.resize(Pto15Slot::kCount, kSlotNotSet);
        gei.resize(GeiSlot::kCount, kSlotNotSet);
        bfo25.resize(Bfo25Slot::kCount, kSlotNotSet);
        // A failed assertion here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(store->writeFile("viroD81", {{"pto15", pto15}, {"gei", gei}, {"bfo25", bfo25}}));
    }
};

TEST_F(HostileValues, ItemsAreHeldToWhatPlayCanGiveAndTheRestIsKept) {
    // Starts with zeros, so the untouched level at index 4 must still read 0 beside its bad
    // neighbours.
    Ints levels(DataVIro73::kItemSlots);
    levels[0] = 4;
    levels[1] = INT_MIN;
    levels[2] = INT_MAX;
    levels[3] = -1;
    ASSERT_TRUE(store->writeFile("viroD73", {{"itemID", Ints{0, 1, 2, INT_MAX, -7, 3}},
                                             {"itemLV", levels},
                                             {"NotGetItemFloor", Ints{12, -3, INT_MAX}},
                                             {"activeData", 9},
                                             {"boxGoldLV2Stack", Ints{99'123, -1, INT_MAX}}}));

    const DataVIro73 items;
    // Both impossible ids, INT_MAX and -7, become -1 in their places, so the 3 stays at index 5.
    // Only six ids were written; the seventh is padding.
    EXPECT_THAT(first(items.itemID, 7), ElementsAre(0, 1, 2, -1, -1, 3, -1));
    // The lowest level is -1, not 0: INT_MIN is raised to it and a stored -1 stays.
    EXPECT_THAT(first(items.itemLV, 5), ElementsAre(4, -1, DataVIro73::kHighestItemLevel, -1, 0));
    // Floors are cut to the range from 0 to kFloors, and the missing fourth entry reads 0.
    EXPECT_THAT(first(items.notGetItemData, 4), ElementsAre(12, 0, DataVIro13::kFloors, 0));
    EXPECT_EQ(items.activeData, 2);
    // The limit is kFloors thousands plus 999. 99'123 lies below it and passes, -1 becomes 0 and
    // INT_MAX drops to the limit.
    EXPECT_THAT(items.boxGoldLV2Stack, ElementsAre(99'123, 0, DataVIro13::kFloors * 1000 + 999));
}

TEST_F(HostileValues, CountersFallBackToNotSetWhenNotFiniteAndFloorsStayInTheTower) {
    // These six fill slots 0 to 5 by position, while the later ones are set by name. The resize
    // that follows keeps them and marks the rest as not set.
    Doubles pto15{-1, 472934859061631, kNaN, -1, kInfinity, 1e300};
    pto15.resize(Pto15Slot::kCount, kSlotNotSet);
    pto15[Pto15Slot::kResets] = -1e12;
    pto15[Pto15Slot::kLastFullSaveTime] = -kInfinity;
    pto15[Pto15Slot::kCameraHeight] = 1e300;
    pto15[Pto15Slot::kLoginBonuses] = 1e20;
    Doubles gei(GeiSlot::kCount, kSlotNotSet);
    gei[GeiSlot::kBestFloorEver] = 1e18;
    gei[GeiSlot::kKills] = 3e9;
    Ints bfo25(Bfo25Slot::kCount, kSlotNotSet);
    bfo25[Bfo25Slot::kBestFloor] = INT_MAX;
    bfo25[Bfo25Slot::kCrystals] = INT_MAX;
    bfo25[Bfo25Slot::kWaitingItems] = INT_MIN;
    bfo25[Bfo25Slot::kMarker] = 77;
    putCounters(pto15, gei, bfo25);
    store.put("viroD81?tag=sin50", Doubles{-1e20, kNaN, 1.8e9});

    const DataVIro81 counters;
    // Fifteen digits stay below 2^53, so a double holds this id exactly and equality is a fair
    // test.
    EXPECT_EQ(counters.pto15[Pto15Slot::kPlayerId], 472934859061631);
    EXPECT_EQ(counters.pto15[Pto15Slot::kMid], kSlotNotSet);
    EXPECT_EQ(counters.pto15[Pto15Slot::kPlayTime], kSlotNotSet);
    // Finite is enough for this slot, so 1e300 passes, while the same number as a camera height is
    // cut to 1e6.
    EXPECT_EQ(counters.pto15[Pto15Slot::kPlayTimeSum], 1e300);
    EXPECT_EQ(counters.pto15[Pto15Slot::kResets], kSlotNotSet);
    EXPECT_EQ(counters.pto15[Pto15Slot::kLastFullSaveTime], kSlotNotSet);
    EXPECT_EQ(counters.pto15[Pto15Slot::kCameraHeight], 1e6);
    EXPECT_EQ(counters.pto15[Pto15Slot::kLoginBonuses], 1e9);
    EXPECT_EQ(counters.gei[GeiSlot::kBestFloorEver], DataVIro13::kFloors);
    // More than an int can hold (2'147'483'647), so it would not survive a detour through int on
    // loading.
    EXPECT_EQ(counters.gei[GeiSlot::kKills], 3e9);
    EXPECT_EQ(counters.bfo25[Bfo25Slot::kBestFloor], DataVIro13::kFloors);
    EXPECT_EQ(counters.bfo25[Bfo25Slot::kCrystals], 1'000'000'000);
    EXPECT_EQ(counters.bfo25[Bfo25Slot::kWaitingItems], kSlotNotSet);
    EXPECT_EQ(counters.bfo25[Bfo25Slot::kMarker], 77);
    // A negative and a NaN both turn into the not-set mark, and the plausible third value is kept.
    EXPECT_THAT(first(counters.sin50.a, 3), ElementsAre(kSlotNotSet, kSlotNotSet, 1.8e9));
}

TEST_F(HostileValues, LevelsChestsAndSnapshotsAreHeldInRange) {
    ASSERT_TRUE(store->writeFile("viroD7", {{"coinExp", Doubles{5, 0, 1}},
                                            {"coinRuikeiExp", Doubles{5, 0, 1}},
                                            {"heroSkillLV", Ints{INT_MAX, -4, 12}},
                                            {"gaibu", Ints(1000, INT_MAX)},
                                            {"lvMy", Ints{INT_MIN, 3}},
                                            {"kuesutoOn", Doubles{kNaN, 2}},
                                            {"m5ob", Doubles{1, kInfinity, 0.5}}}));
    Ints drops(DataVIro13::kFloors, 1);
    drops[99] = INT_MAX;
    drops[100] = -8;
    ASSERT_TRUE(store->writeFile("viroD13", {{"eneDropItemIo", drops}, {"startTime", Doubles{kNaN, -5, 1.8e9}}}));

    const DataVIro7 run;
    EXPECT_THAT(run.heroSkillLV, ElementsAre(DataVIro7::kHighestLevel, 0, 12));
    EXPECT_THAT(run.lvMy, ElementsAre(0, 3));
    // The record reads the key "kuesutoOn" into keO12. A NaN becomes 0 here, not the not-set mark
    // that the counters use.
    EXPECT_EQ(run.keO12[0], 0);
    EXPECT_EQ(run.keO12[1], 2);
    EXPECT_THAT(run.m5ob.value(), ElementsAre(1, 0, 0.5));
    EXPECT_EQ(run.coinExp.getDouble(), 5);
    // The thousand entries are cut to two per item slot. The size is checked separately because
    // Each also accepts an empty list.
    EXPECT_EQ(run.gaibu.size(), 2 * DataVIro73::kItemSlots);
    EXPECT_THAT(run.gaibu, Each(1'000'000));

    const DataVIro13 settings;
    EXPECT_EQ(settings.enemyDropItemInfo[99], DataVIro13::kMostDropsOnAFloor);
    EXPECT_EQ(settings.enemyDropItemInfo[100], 0);
    // The floor after the two bad ones keeps its 1, so the correction does not spill over.
    EXPECT_EQ(settings.enemyDropItemInfo[101], 1);
    EXPECT_THAT(settings.startTime, ElementsAre(0, 0, 1.8e9));
}

TEST_F(HostileValues, AHeldGoldChestOffersNoMoreLevelsThanAChestGives) {
    // Each of its levels is granted one by one, so these once took minutes.
    store.put("irana/viroD284?tag=tempBoxGoldLV2Hozon", Ints{1, INT_MAX, 2, 12, 5, -3});
    store.put("irana/viroD284?tag=ServerPlaDataPlaUPDUnixTime", kInfinity);

    const DataVIroIranai collection;
    // INT_MAX falls to the limit and -3 rises to 0, while the four ordinary entries pass.
    EXPECT_THAT(collection.tempBoxGoldLV2Hozon, ElementsAre(1, DataVIroIranai::kMostGoldChestLevels, 2, 12, 5, 0));
    EXPECT_EQ(collection.ServerPlaDataPlaUPDUnixTime, 0);
}

TEST_F(HostileValues, WhatPlayWritesLoadsExactlyAsItWasWritten) {
    // Takes values at the edges of the ranges, such as a level of -1 and the top floor, where a
    // limit that is off by one would alter them.
    DataVIro73 items;
    items.itemID = Ints(DataVIro73::kItemSlots, -1);
    items.itemID[0] = 46;
    items.itemLV[46] = 9999;
    items.itemLV[2] = -1;
    items.notGetItemData[0] = DataVIro13::kFloors;
    items.activeData = 2;
    ASSERT_TRUE(items.SAVE());
    Doubles pto15(Pto15Slot::kCount, kSlotNotSet);
    pto15[Pto15Slot::kLastFullSaveTime] = 1.8e9;
    Ints bfo25(Bfo25Slot::kCount, kSlotNotSet);
    bfo25[Bfo25Slot::kBestFloor] = DataVIro13::kFloors;
    bfo25[Bfo25Slot::kCrystals] = 45;
    putCounters(pto15, Doubles{}, bfo25);
    // Reads the file afresh at each call. `before` is taken ahead of the second load, so the final
    // comparison shows that loading wrote nothing back.
    const auto onDisk = [&] { return store->readFile("viroD73").value; };
    const auto before = onDisk();

    const DataVIro73 again;
    EXPECT_EQ(again.itemID, items.itemID);
    EXPECT_EQ(again.itemLV, items.itemLV);
    EXPECT_EQ(again.notGetItemData, items.notGetItemData);
    const DataVIro81 counters;
    EXPECT_EQ(counters.pto15, pto15);
    EXPECT_EQ(counters.bfo25, bfo25);
    EXPECT_THAT(counters.gei, Each(kSlotNotSet));
    EXPECT_EQ(onDisk(), before);
}

}  // namespace
