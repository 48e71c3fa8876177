#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <set>

#include "platform/host/assets.h"
#include "play/floors/drop_table.h"
#include "play/floors/tower.h"
#include "progression/items/item_drop.h"
#include "progression/tables/master_data.h"
#include "support/progression_fixture.h"

namespace {

constexpr int kBand = 100;
constexpr int kBands = (kFloorCount + kBand - 1) / kBand;

/// The drops of a long career on the game's own tables, placed by the red chests' table and drawn as the boss's
/// drops are, with every item kept so that the gates see the levels that a real career reaches.
class DropReach : public ProgressionTest {
protected:
    DropReach() {
        const MasterData data = MasterData::load(platform::assetPath("tables"));
        soldierTable = data.dataMy;
        itemTable = data.dataItem;
        chestTable = data.item_GetOP;
    }

    /// The best floor of run `run`: the first ends near 130 as measured, and each later one some 20 floors higher,
    /// so that the top is reached after some 120 runs, as the late saves assume.
    static int runTop(int run) { return std::min(130 + 20 * run, kFloorCount); }

    /// The items that dropped in each band of a hundred floors, and the run in which each item dropped first.
    struct Reach {
        std::array<std::set<int>, kBands> bands;
        std::array<int, ItemId::kInUse> firstRun;
    };

    Reach climb(int runs) {
        Reach reach;
        reach.firstRun.fill(-1);
        int bestDropFloor = -1;
        for (int run = 0; run < runs; ++run) {
            DataVIro81Wrapper::setResetTimes(run);
            const std::vector<int> drops =
                drawDropTable({.resets = run,
                               .attackItemLevel = ItemFuncExtends::getItemLV(ItemId::Attack),
                               .ownsQuestItem = ItemFuncExtends::getItemLV(ItemId::QuestChance) > 0,
                               .bestDropFloor = bestDropFloor});
            const int top = runTop(run);
            for (int floor = 0; floor < top; ++floor) {
                for (int n = 0; n < drops[floor]; ++n) {
                    const int item = ItemDrop::draw(items, floor);
                    items.LVUPITEM_GetItem(item, true);
                    reach.bands[floor / kBand].insert(item);
                    if (reach.firstRun[item] < 0) reach.firstRun[item] = run;
                }
            }
            bestDropFloor = std::max(bestDropFloor, top - 1);
        }
        return reach;
    }

    /// The table for the balance notes: a row for each band of floors.
    static std::string table(const Reach& reach) {
        const auto list = [](const std::set<int>& ids) {
            return ids.empty() ? std::string("-") : fmt::to_string(fmt::join(ids, ", "));
        };
        std::string out = "| floors | items that dropped | first dropped here |\n|---|---|---|\n";
        std::set<int> seen;
        for (int band = 0; band < kBands; ++band) {
            std::set<int> fresh;
            std::ranges::set_difference(reach.bands[band], seen, std::inserter(fresh, fresh.end()));
            seen.insert(reach.bands[band].begin(), reach.bands[band].end());
            out += fmt::format("| {}-{} | {} | {} |\n", band * kBand + 1, std::min((band + 1) * kBand, kFloorCount),
                               list(reach.bands[band]), list(fresh));
        }
        return out;
    }
};

TEST_F(DropReach, EveryItemButTheFireSwordDropsWithinTheTowerAndNoneExceedsItsMaximum) {
    start();
    const Reach reach = climb(200);
    for (const DataItem::Param& item : itemTable.param) {
        EXPECT_EQ(reach.firstRun[item.id] < 0, item.id == ItemId::FireSword) << item.id;
        const int lv = ItemFuncExtends::getItemLV(item.id);
        EXPECT_TRUE(item.max == 0 || lv <= item.max) << item.id;
    }
    // Set to a file's path, this writes the table of what each band of floors dropped.
    if (const char* path = std::getenv("DROP_TABLE")) std::ofstream(path) << table(reach);
}

}  // namespace
