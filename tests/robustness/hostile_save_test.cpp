#include <climits>
#include <limits>

#include "platform/storage/save_store.h"
#include "robustness/robust_game.h"
#include "save/records/slots.h"

// The veteran's save edited by hand: every checksum holds, but the values are such as play could never produce.
namespace {

using Doubles = std::vector<double>;
using Ints = std::vector<int>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::size_t kItemSlots = 200;
constexpr int kFireSword = 46;

struct Edit {
    const char* name;
    const char* id;
    platform::StoredValue value;
};

void PrintTo(const Edit& edit, std::ostream* out) {
    *out << edit.name;
}

Ints itemLevels(int fireSword, int others) {
    Ints levels(kItemSlots, others);
    levels[kFireSword] = fireSword;
    return levels;
}

Doubles counters(std::size_t length, double value, double playerId) {
    Doubles slots(length, value);
    slots[Pto15Slot::kPlayerId] = playerId;
    return slots;
}

const Edit kEdits[] = {
    // With fire swords bought, the lowest level once took two thousand million steps to restore.
    {"LowestItemLevels", "viroD73?tag=itemLV", itemLevels(INT_MIN, INT_MIN)},
    {"HighestItemLevels", "viroD73?tag=itemLV", itemLevels(INT_MAX, INT_MAX)},
    {"ItemIdsOutOfRange", "viroD73?tag=itemID", Ints(kItemSlots, INT_MAX)},
    {"WaitingChestsBeyondTheTower", "viroD73?tag=NotGetItemFloor", Ints(150, INT_MAX)},
    {"GoldChestsBeyondTheTower", "viroD73?tag=boxGoldLV2Stack", Ints(20, INT_MIN)},
    {"FloorsBeyondTheTower", "viroD81?tag=bfo25", Ints(Bfo25Slot::kCount, INT_MAX)},
    {"NegativeCounts", "viroD81?tag=bfo25", Ints(Bfo25Slot::kCount, INT_MIN)},
    {"HugeDropsOnEveryFloor", "viroD13?tag=eneDropItemIo", Ints(2505, INT_MAX)},
    {"NoFiniteStatistics", "viroD81?tag=gei", counters(GeiSlot::kCount, kInfinity, 31)},
    {"NoFinitePlayer", "viroD81?tag=pto15", counters(Pto15Slot::kCount, kNaN, 472934859061631)},
    // Finite, but beyond an int or a float, into which the camera and the login bonus turn some of them.
    {"HugePlayer", "viroD81?tag=pto15", counters(Pto15Slot::kCount, 1e300, 472934859061631)},
    {"HugeRun", "viroD81?tag=sin50", Doubles(50, -1e300)},
    {"HighestLevels", "viroD7?tag=lvMy", Ints(40, INT_MAX)},
    {"LowestLevels", "viroD7?tag=heroSkillLV", Ints(13, INT_MIN)},
    {"NoFiniteUnits", "viroD7?tag=m5ob", Doubles(61, kNaN)},
    {"InfiniteCoins", "viroD7?tag=coinExp", Doubles{kInfinity, 0, kInfinity}},
};

struct HostileSave : RobustGame, testing::WithParamInterface<Edit> {};

TEST_P(HostileSave, PlaysOnWithNoExceptionAndKeepsTheRestOfTheSave) {
    prepare("collector");
    const Edit& edit = GetParam();
    ASSERT_TRUE(platform::SaveStore::current().write(edit.id, edit.value));
    const std::optional<int> crystals = Holdings::onDisk().crystals;

    start();
    run("wait 5");
    if (std::string_view(edit.id) != "viroD81?tag=bfo25") {
        EXPECT_EQ(Holdings::onDisk().crystals, crystals);
    }
    run(fmt::format("monkey {}", longForm() ? 300 : 30));
    ASSERT_EQ(platform::Log::exceptionCount(), 0);
    EXPECT_TRUE(leaveEveryWindow(game)) << "stuck at " << onScreen();
    run("quit");

    const Holdings holdings = Holdings::onDisk();
    ASSERT_TRUE(holdings.itemLevels);
    // A level that wrapped round would be far below the lowest that play leaves.
    EXPECT_GE(std::ranges::min(*holdings.itemLevels), -1);
}

INSTANTIATE_TEST_SUITE_P(Robustness, HostileSave, testing::ValuesIn(kEdits),
                         [](const auto& edit) { return std::string(edit.param.name); });

}  // namespace
