#include <gtest/gtest.h>

#include <ostream>

#include "progression/items/item_func_extends.h"
#include "support/running_game.h"

namespace {

struct Opening {
    const char* name;
    const char* commands;

    friend void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }
};

/// Each window that lies over the play field, and how the player opens it.
constexpr Opening kWindows[] = {
    {"Options", R"(tap "options")"},
    {"Records", "tap \"options\"\n wait 0.5\n tap \"records\""},
    {"ItemWindow", R"(tap "red chest")"},
    {"GoldChest", R"(tap "gold chest 1")"},
    {"Calendar", "tap \"daily bonus\"\n wait 1.5"},
    {"Message", "tap \"item tab\"\n wait 0.4\n tap \"item help\""},
};

class CoveringWindow : public RunningGame, public testing::WithParamInterface<Opening> {
protected:
    /// A player past the tutorial, with two items, a gold chest and the day's bonus waiting.
    CoveringWindow() {
        run(R"(put viroD81?tag=activeData int 2
               put viroD81?tag=pto15 double[] [-1,472934859061631,100001,-1,754,40210,9,1,-1,1800000000,209]
               put viroD81?tag=bfo25 int[] [160,0,2,0,45,0,0,0,149,98]
               put viroD73?tag=NotGetItemFloor int[] [109,119]
               put viroD73?tag=itemID int[] [57,-1]
               put viroD73?tag=itemLV int[] [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1]
               put viroD73?tag=activeData int 2)");
        start();
        run("wait 4.5");
    }

    int units() { return run("stats")["units"].int32().value_or(-1); }
};

TEST_P(CoveringWindow, KeepsTheFieldAndTheLeftTopButtonsFromTaps) {
    run(GetParam().commands);
    run("wait 0.6");
    const int waitingItems = ItemFuncExtends::getNotGetItemTimes();

    // Inside the window, beside it, and on the red chest's button in the corner.
    run("tap 270 500\n tap 270 440\n tap 500 260\n tap 500 820\n tap \"red chest\"\n wait 0.5");
    EXPECT_EQ(units(), 0);
    EXPECT_EQ(ItemFuncExtends::getNotGetItemTimes(), waitingItems);
}

INSTANTIATE_TEST_SUITE_P(Each, CoveringWindow, testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoveringWindow, TheFieldTakesTapsAgainOnceTheWindowIsGone) {
    run("tap \"options\"\n wait 0.5\n back\n wait 0.3\n tap 270 500\n wait 0.5");
    EXPECT_EQ(units(), 1);
}

}  // namespace
