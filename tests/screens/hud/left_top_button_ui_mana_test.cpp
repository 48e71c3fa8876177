/*
 * Plays the running game to check the chest buttons of the HUD: when they show, what a press takes
 * away and how their animation ends. The fixture fetches the button manager from the game. Tests
 * set up items, floors or queued chests, then call the manager's check and press methods or tap
 * like a player, and compare the buttons with the stored state.
 */
#include "screens/hud/left_top_button_ui_mana.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/random.h"
#include "platform/ui/image.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "progression/items/item_func_extends.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "screens/hud/takarabako_bouns_button.h"
#include "support/running_game.h"

namespace {

class LeftTopButtons : public RunningGame {
protected:
    LeftTopButtonUIMana& buttons() { return find<LeftTopButtonUIMana>(); }
    static bool shows(const TakarabakoBounsButton* button) { return button->node().activeInTree(); }
};

TEST_F(LeftTopButtons, TheRedChestStaysUntilTheLastItemAndWaitsForPlay) {
    start();
    EXPECT_FALSE(shows(buttons().buttonObj_BoxRed));
    find<MainParameMana>().setNotGetItem(std::array{109, 119}, true);

    // While play is stopped a press must take nothing, so both items are still waiting afterwards.
    MainGame::inst->gameStartOn = false;
    buttons().BUTTON_BoxRed();
    EXPECT_EQ(ItemFuncExtends::getNotGetItemTimes(), 2);
    MainGame::inst->gameStartOn = true;

    run("wait 1\n tap \"red chest\"");
    EXPECT_EQ(ItemFuncExtends::getNotGetItemTimes(), 1);
    // One of the two items is left, so the button stays; the next press takes the last one and
    // hides it.
    EXPECT_TRUE(shows(buttons().buttonObj_BoxRed));
    buttons().BUTTON_BoxRed();
    EXPECT_FALSE(shows(buttons().buttonObj_BoxRed));
}

TEST_F(LeftTopButtons, AnAnimationThatIsRestartedStillEndsFullyShown) {
    start();
    find<MainParameMana>().setNotGetItem(std::array{109}, true);
    run("wait 0.6");
    // This check comes 0.6 seconds after the item was set and starts the animation over. After 0.4
    // seconds more, the icon is still transparent and the mark has scale 0; a further second must
    // bring both to their full values.
    buttons().BoxRed_ONOFFCheck();

    const TakarabakoBounsButton& button = *buttons().buttonObj_BoxRed;
    run("wait 0.4");
    EXPECT_EQ(button.ico->color().a, 0);
    EXPECT_EQ(button.bikkuri->node().scale().x, 0);
    run("wait 1");
    EXPECT_EQ(button.back->color(), platform::kWhite);
    EXPECT_EQ(button.ico->color(), platform::kWhite);
    EXPECT_EQ(button.bikkuri->node().scale().x, 1);
}

TEST_F(LeftTopButtons, TheFirstGoldChestShowsFromFloor100) {
    start();
    // The stored floor counts from zero: 98 is one short of floor 100, and 99 reaches it.
    for (const auto& [floorIndex, shown] : {std::pair{98, false}, {99, true}}) {
        DataVIro81Wrapper::setGetGoldItemBestSumFloor(floorIndex);
        buttons().BoxGoldLV1_ONOFFCheck();
        EXPECT_EQ(shows(buttons().buttonObj_BoxGoldLV1), shown);
    }
}

TEST_F(LeftTopButtons, ALevel2ChestLeavesTheQueueOnlyWithAPickAndTheRandomSequenceAlone) {
    start();
    for (int chest = 0; chest < 2; ++chest) find<MainParameMana>().GetBoxGoldLV2(350);
    const auto storedQueue = [this] { return run("get viroD73?tag=boxGoldLV2Stack")["value"]; };
    const platform::Json queued = storedQueue();

    const platform::Random::State before = platform::Random::state();
    buttons().BUTTON_BoxGoldLV2();
    // Opening the chest may not advance the shared random sequence, and the chest stays queued
    // until something is picked.
    EXPECT_EQ(platform::Random::state(), before);
    EXPECT_FALSE(shows(buttons().buttonObj_BoxGoldLV2));
    EXPECT_EQ(storedQueue(), queued);

    // Closing without a pick brings the button back.
    buttons().BoxGlodLV2Close_FromWindowUIMana();
    buttons().BoxGoldLV2_ONOFFCheck();
    EXPECT_TRUE(shows(buttons().buttonObj_BoxGoldLV2));
    const platform::Json left = storedQueue();
    ASSERT_EQ(left.items().size(), 1u);
    // The chest that was opened first is gone, so the remaining entry must equal the second of the
    // two queued.
    EXPECT_EQ(left.items()[0], queued.items()[1]);
}

}  // namespace
